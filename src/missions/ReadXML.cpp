/*
 * Loads a document and fixes at construction which list of nodes is searched. Lookups by value and
 * by index use that list, while the lookup by name ignores it and goes to the root. A search
 * without a match returns an empty optional; a wrong root or a missing attribute throws.
 */
#include "missions/ReadXML.h"

#include "engine/ResourcePaths.h"
#include "engine/Runtime.h"

#include <string>

namespace Assets::Scripts::Common {

namespace {

constexpr std::string_view kMissionsRoot = "Missions";

std::vector<qm::Xml::Node> searched(const qm::Xml& doc, std::int32_t childNode) {
    // Any negative number selects the root's children, not just kRoot.
    if (childNode < 0) return doc.root().children();
    return doc.root().childAt(static_cast<std::size_t>(childNode)).children();
}

}  // namespace

ReadXML::ReadXML(std::string_view path, std::int32_t ChildNode)
    : ReadXML(qm::Runtime::resources(), path, ChildNode) {}

ReadXML::ReadXML(const qm::ResourcePaths& resources, std::string_view path, std::int32_t ChildNode)
    : xmlDoc(qm::Xml::load(resources, path)) {
    // Filled in the body because xmlNodeList is declared before xmlDoc and so is initialised
    // first; in the initialiser list it would read a document not yet constructed.
    xmlNodeList = searched(xmlDoc, ChildNode);
}

std::optional<ReadXML::Node> ReadXML::getDataByName(std::string_view name) const {
    const Node root = xmlDoc.root();
    // Checked here and not on loading, so files with another root element can still be searched by
    // value or index.
    if (root.name() != kMissionsRoot) {
        throw qm::Xml::Error(file() + ": element " + root.path() + ": the root element is not <" +
                             std::string(kMissionsRoot) + ">");
    }
    return root.findChild(name);
}

std::optional<ReadXML::Node> ReadXML::getDataByValue(std::string_view key, std::string_view val) const {
    for (const Node& node : xmlNodeList) {
        // text() throws, naming the node, when the attribute is missing.
        if (node.text(key) == val) return node;
    }
    return std::nullopt;
}

std::optional<ReadXML::Node> ReadXML::getDataByIndex(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= xmlNodeList.size()) return std::nullopt;
    return xmlNodeList[static_cast<std::size_t>(index)];
}

}  // namespace Assets::Scripts::Common

#pragma once
// One of the game's XML text resources, loaded whole, with the child list that the lookups search: the root's
// children, or those of one child of the root. Mission files, farm and staff tables and tutorial scripts are
// all read through it.

#include "engine/Xml.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qm {
class ResourcePaths;
}

namespace Assets::Scripts::Common {

class ReadXML {
  public:
    using Node = qm::Xml::Node;
    static constexpr std::int32_t kRoot = -1;

    // Loads `path` ("Mission/DataMission3") from the game's resources. With `ChildNode` -1 the lookups search
    // the root's children, otherwise the children of the root's child number `ChildNode`. Throws
    // qm::ResourcePaths::Error for a missing resource and qm::Xml::Error for a malformed one or a child
    // number past the end.
    ReadXML(std::string_view path, std::int32_t ChildNode);
    ReadXML(const qm::ResourcePaths& resources, std::string_view path, std::int32_t ChildNode);

    // The first child element `name` of the root, which must be <Missions>; nothing when there is none.
    std::optional<Node> getDataByName(std::string_view name) const;
    // The first searched node whose attribute `key` is exactly `val`; nothing when none is. A node before the
    // match that lacks `key` is an error of the file (thrown).
    std::optional<Node> getDataByValue(std::string_view key, std::string_view val) const;
    // Searched node number `index`; nothing when there is no such node.
    std::optional<Node> getDataByIndex(std::int32_t index) const;

    std::size_t size() const { return xmlNodeList.size(); }
    const std::string& file() const { return xmlDoc.file(); }

    std::vector<Node> xmlNodeList;
    qm::Xml xmlDoc;
};

}  // namespace Assets::Scripts::Common

#pragma once
// A read-only view of one of the game's XML tables. Children are found by name, by an attribute's value or by
// position, attributes come in document order, and a typed read that fails names the file, the element, the
// attribute and the value.

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

class ResourcePaths;

class Xml {
  public:
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // One element. Copies are cheap and keep the document alive.
    class Node {
      public:
        std::string_view name() const { return node_.name(); }
        // Where the element is, for messages: "Root/Level[2]/Point".
        std::string path() const;
        const std::string& file() const { return doc_->file; }

        Node child(std::string_view name) const;  // throws when missing
        std::optional<Node> findChild(std::string_view name) const;
        // Element children, all or those of one name, in document order.
        std::vector<Node> children(std::string_view name = {}) const;
        Node childWith(std::string_view name, std::string_view attribute, std::string_view value) const;
        Node childAt(std::size_t index) const;  // among element children; throws past the end
        std::size_t childCount() const;

        std::vector<std::pair<std::string_view, std::string_view>> attributes() const;
        bool has(std::string_view attribute) const;
        std::string_view text(std::string_view attribute) const;  // throws when missing
        std::string_view text(std::string_view attribute, std::string_view fallback) const;
        // The element's own text.
        std::string_view content() const { return node_.text().get(); }

        // Typed reads throw when the attribute is missing or does not parse. The forms with a fallback give
        // it for a missing attribute and still throw for one that does not parse.
        int asInt(std::string_view attribute) const;
        int asInt(std::string_view attribute, int fallback) const;
        std::int64_t asInt64(std::string_view attribute) const;
        double asDouble(std::string_view attribute) const;
        double asDouble(std::string_view attribute, double fallback) const;
        float asFloat(std::string_view attribute) const { return static_cast<float>(asDouble(attribute)); }
        bool asBool(std::string_view attribute) const;
        bool asBool(std::string_view attribute, bool fallback) const;

      private:
        friend class Xml;
        struct Doc {
            pugi::xml_document document;
            std::string file;
        };
        Node(std::shared_ptr<const Doc> doc, pugi::xml_node node) : doc_(std::move(doc)), node_(node) {}
        [[noreturn]] void fail(std::string_view what) const;
        pugi::xml_attribute attribute(std::string_view name) const;
        template <class T>
        T parsed(std::string_view attribute, std::string_view kind) const;

        std::shared_ptr<const Doc> doc_;
        pugi::xml_node node_;
    };

    // `file` names the text in messages. Throws Error with the line of a syntax error.
    static Xml parse(std::string_view text, std::string file);
    // Reads a text resource ("Mission/DataMission5") through `paths`.
    static Xml load(const ResourcePaths& paths, std::string_view resource);

    // The document's top element.
    Node root() const;
    const std::string& file() const { return doc_->file; }

  private:
    explicit Xml(std::shared_ptr<const Node::Doc> doc) : doc_(std::move(doc)) {}
    std::shared_ptr<const Node::Doc> doc_;
};

}  // namespace qm

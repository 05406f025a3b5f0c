#pragma once
// One language's texts of one screen family, a map from key to text read from an XML resource: each child
// element of the root gives its name as the key and its inner text as the text. Keys are compared exactly.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class TextTable {
  public:
    // A lookup of a key that the table lacks, or a resource that lists a key twice.
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // `source` names the table in messages, such as its resource path.
    explicit TextTable(std::string source) : source_(std::move(source)) {}

    // Adds every entry of the text resource `resource`. A repeated key throws at that entry and keeps the
    // entries before it.
    void read(std::string_view resource);
    // Throws Error when the key is there already.
    void add(std::string key, std::string text);

    // Makes the two tables of a language pair afresh and reads each from its resource, English first. A table
    // that fails to read throws and keeps the entries before the failure.
    static void readPair(std::shared_ptr<TextTable>& english, std::shared_ptr<TextTable>& vietnamese,
                         const char* englishResource, const char* vietnameseResource);
    // The table of the language setting: Vietnamese for "Vietnamese", English for any other value.
    static std::shared_ptr<TextTable> current(const std::shared_ptr<TextTable>& english,
                                              const std::shared_ptr<TextTable>& vietnamese);

    // The text of `key`; throws Error when there is none, so that a missing text ends the step that asked.
    const std::string& operator[](std::string_view key) const;
    bool contains(std::string_view key) const { return texts_.find(key) != texts_.end(); }
    std::size_t size() const { return texts_.size(); }
    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }
    const std::string& source() const { return source_; }

  private:
    std::string source_;
    std::map<std::string, std::string, std::less<>> texts_;
};

#pragma once
// One warning waiting in the ticker's queue: the text shown and its type (at most one of each type waits).

#include <string>
#include <utility>

class WarningTextClass {
  public:
    WarningTextClass(std::string text, int type) : text_(std::move(text)), type_(type) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int type() const { return type_; }
    void setType(int type) { type_ = type; }

  private:
    std::string text_;
    int type_;
};

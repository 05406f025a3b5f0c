/*
 * Runs a table of addresses through LinkOpener::checked() and compares each link it returns, or
 * its refusal, with the expected one.
 */
#include "platform/LinkOpener.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Accepted links keep the case of their scheme. Spaces and bytes outside ASCII are
// percent-encoded, so ã (C3 A3) becomes %C3%A3, while ?, = and & stay.
TEST(LinkOpener, OpensOnlyWebAndMailLinksWithSomewhereToGo) {
    const struct {
        const char* address;
        const char* handedOn;  // nullptr: refused
    } cases[] = {
        {"https://example.org/page?a=1", "https://example.org/page?a=1"},
        {"HTTP://example.org", "HTTP://example.org"},
        {"mailto:me@example.org?subject=Quillmoor Feedback&body=Hãy",
         "mailto:me@example.org?subject=Quillmoor%20Feedback&body=H%C3%A3y"},
        {"", nullptr},
        {"mailto:?subject=Quillmoor Feedback", nullptr},  // the mailbox setting is empty
        {"http://", nullptr},
        {"https:///path", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.org", nullptr},
        {"-e http://example.org", nullptr},
        {"example.org", nullptr},
        {"https://example.org/\nnext", nullptr},
        {"https://example.org/\x7f", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> link = LinkOpener::checked(c.address);
        if (c.handedOn == nullptr) {
            EXPECT_FALSE(link) << c.address;
        } else {
            // A wrongly refused link shows up as "<refused>" in the failure text.
            EXPECT_EQ(link.value_or("<refused>"), c.handedOn) << c.address;
        }
    }
    // Only a refused address goes to open(), since an accepted one could start a program.
    EXPECT_FALSE(LinkOpener::open(""));
}

}  // namespace
}  // namespace qm

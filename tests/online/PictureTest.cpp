/*
 * Follows pictures from an id or a web address to the widget that shows them, with the limits
 * checked on the way. Avatar turns an id into a file in the cache folder and shows that file; DFB
 * fetches an address and hands the request to a callback; ItemSelectFriend makes the whole trip
 * from a friend's record to the rounded picture. Downloads need stepped frames, while a cached
 * picture is there right after SetData.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Preferences.h"
#include "online/Avatar.h"
#include "online/DFB.h"
#include "online/ItemSelectFriend.h"
#include "online/OnlineNet.h"
#include "online/OnlineTest.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "ui/UiTexture.h"

namespace qm::test {
namespace {

class PictureTest : public OnlineTest {};

TEST_F(PictureTest, AnIdThatCouldLeaveTheCacheFolderLoadsNothing) {
    // Letters, digits, "_" and "-" pass, as "Me_12-3" below shows. A dot is refused even inside a
    // name, and so are a percent escape and a letter outside ASCII.
    for (const char* id : {"", "..", "../x", "a/b", "a\\b", "/etc/passwd", "a.b", "x%2f", "\xE1\xBB\x87"})
        EXPECT_FALSE(Avatar::cacheFile(id)) << id;
    EXPECT_FALSE(Avatar::cacheFile(std::string(Avatar::kMaxIdLength + 1, 'a')));
    const auto file = Avatar::cacheFile("Me_12-3");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path().filename(), "cacheavatar");
}

TEST_F(PictureTest, AvatarShowsTheCachedPictureOfAPlainId) {
    const auto file = *Avatar::cacheFile("1234");
    std::filesystem::create_directories(file.parent_path());
    Image image;
    image.width = image.height = 4;
    image.pixels.assign(16, 0xFF0000FFu);
    image.savePng(file);  // the loader knows a picture by its bytes

    auto object = Object::create("Row");
    auto widget = object->add<UiTexture>();
    auto avatar = object->add<Avatar>();
    // The refused ids come first, while the widget is still empty; after a picture has been shown,
    // finding one would prove nothing.
    avatar->SetData(nullptr, "");
    EXPECT_FALSE(widget->picture());
    avatar->SetData(nullptr, "../1234");
    EXPECT_FALSE(widget->picture());
    avatar->SetData(nullptr, "1234");
    EXPECT_TRUE(widget->picture());
    EXPECT_EQ(avatar->UserId, "1234");
}

TEST_F(PictureTest, PicturesComeOnlyOverWebAddressesWithinTheLimit) {
    server.reply("/pic", std::string(1000, 'p'));
    server.reply("/huge", std::string(OnlineNet::kMaxPictureBytes + 10, 'p'));
    server.reply("/to-file", "redirect:file:///etc/passwd");
    // The counted member tells whether a request goes out at all: file and ftp addresses stop
    // before that, while the redirect costs one request and then fails.
    struct Case {
        std::string url;
        bool counted;
        bool ok;
    };
    const std::vector<Case> cases = {{"file:///etc/passwd", false, false},
                                     {"ftp://127.0.0.1/x", false, false},
                                     {server.base() + "to-file", true, false},
                                     {server.base() + "huge", true, false},
                                     {server.base() + "pic", true, true}};
    for (const Case& c : cases) {
        const int before = OnlineNet::requests();
        bool called = false;
        bool ok = false;
        std::string body;
        runner().startRoutine(DFB::LoadPictureEnumerator(c.url, [&](const HttpRequest* picture) {
            called = true;
            // The pointer may be null, so it is tested before use; the body is kept to check its
            // size when the picture was too large.
            ok = picture && picture->ok();
            if (picture) body = picture->body();
        }));
        ASSERT_TRUE(stepUntil([&] { return called; })) << c.url;
        EXPECT_EQ(OnlineNet::requests() - before, c.counted ? 1 : 0) << c.url;
        EXPECT_EQ(ok, c.ok) << c.url;
        if (!c.ok) {
            EXPECT_TRUE(body.size() <= OnlineNet::kMaxPictureBytes) << c.url;
        }
    }
}

// A friend who does not play yet shows the picture at the record's address, round and at the avatar's size;
// one whose address gives no picture keeps the silhouette, with the cause in the log.
TEST_F(PictureTest, AFriendRowShowsTheDownloadedPicture) {
    Image face;
    face.width = face.height = 300;
    face.pixels.assign(300 * 300, 0xFF3060C0u);
    const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / "picture-test-face.jpg";
    face.saveJpeg(file, 85);
    std::ifstream in(file, std::ios::binary);
    server.reply("/face.jpg", std::string(std::istreambuf_iterator<char>(in), {}));
    server.reply("/text", "not a picture");
    expectError("could not be shown");
    for (const char* path : {"face.jpg", "text"}) {
        auto row = Object::create("Row");
        auto widget = Object::create("Avatar", row)->add<UiTexture>();
        auto item = row->add<ItemSelectFriend>();
        // The id is a number here and must arrive as the text "42".
        const nlohmann::json record = {
            {"id", 42}, {"name", "Lan"}, {"picture", {{"data", {{"url", server.base() + path}}}}}};
        item->SetDataAPI(record, nullptr, false);
        EXPECT_EQ(item->UserId, "42");
        ASSERT_TRUE(stepUntil([] { return Runtime::http().pending() == 0; }));
        // The transfer has ended; two more frames let the row take up the reply.
        step(2);
        if (std::string(path) == "text") {
            EXPECT_FALSE(widget->picture());
            continue;
        }
        ASSERT_TRUE(widget->picture());
        const Image& shown = widget->picture()->pixels();
        EXPECT_EQ(widget->picture()->width(), Avatar::kSize);
        ASSERT_FALSE(shown.pixels.empty());
        // Alpha is the top byte. A JPEG carries none, so a clear corner can only come from the
        // rounding.
        EXPECT_EQ(shown.at(0, 0) >> 24, 0u) << "the corners are clear";
        EXPECT_EQ(shown.at(64, 64) >> 24, 255u);
    }
}

}  // namespace
}  // namespace qm::test

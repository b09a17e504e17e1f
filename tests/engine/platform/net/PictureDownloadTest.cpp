/*
 * Fetches pictures from a local HTTP server and checks the decoded pixels or the error text. Start
 * returns a download at once; the caller polls it or waits, and it ends with either an image or an
 * error that begins with the address. DecodePicture is also called directly on corpus files and
 * altered PNG bytes, without the server. Since nothing is sent while the network counts as
 * unreachable, the fixture forces it to count as reachable.
 */
#include "engine/platform/net/PictureDownload.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/net/NetworkReachability.h"
#include "tests/engine/platform/net/LocalHttpServer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testnet::Answer;

// PNG bytes of a w x h picture whose top-left pixel is red and the rest blue.
std::string Png(int w, int h) {
    ImageData image;
    image.width = w;
    image.height = h;
    image.pixels.assign(static_cast<std::size_t>(w * h * 4), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The single red corner gives away flipped rows, mirrored columns and swapped red and
            // blue; a plain picture would hide the first two.
            image.SetPixel(x, y, x == 0 && y == 0 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
        }
    }
    // WritePng writes to a path, so the bytes take a detour through a file. The process id in its
    // name keeps test programs running side by side from overwriting each other's.
    const fs::path file =
        fs::temp_directory_path() / ("cropline-png-" + std::to_string(getpid()) + ".png");
    std::string error;
    EXPECT_TRUE(image.WritePng(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(file);
    return bytes;
}

class PictureDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The local server must be reached directly, whatever proxy this machine uses.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            unsetenv(name);
        }
        // On a machine with no default route the downloads would otherwise be refused, though the
        // server is on the same machine.
        NetworkReachability::SetForced(true);
    }
    // The forced answer is shared by the whole process, so it is cleared for the tests that
    // follow.
    void TearDown() override { NetworkReachability::SetForced(std::nullopt); }

    // Waits until the download is done, which includes having failed. Ten seconds is far more than
    // the 0.5 second limit one test sets, so a timeout shows up in Error and not as a failed wait.
    std::unique_ptr<PictureDownload> Fetch(const std::string& path,
                                           const PictureDownloadLimits& limits = {}) {
        auto d = PictureDownload::Start(server.Url(path), limits);
        EXPECT_TRUE(d->WaitFor(10.0)) << path;
        return d;
    }

    testnet::LocalHttpServer server;
};

TEST_F(PictureDownloadTest, DecodesAPictureIntoRgbaRowsFromTheTop) {
    server.Route("/icon.png", Answer::Ok(Png(16, 8), "image/png"));
    // The second path only redirects to the first, so both must give the same picture.
    server.Route("/moved", Answer::Redirect("/icon.png"));
    for (const char* path : {"/icon.png", "/moved"}) {
        SCOPED_TRACE(path);
        auto d = Fetch(path);
        ASSERT_TRUE(d->Succeeded()) << d->Error();
        EXPECT_EQ(d->Error(), "");
        EXPECT_EQ(d->Image().width, 16);
        EXPECT_EQ(d->Image().height, 8);
        EXPECT_EQ(d->Image().Pixel(0, 0), Color(1, 0, 0, 1));
        EXPECT_EQ(d->Image().Pixel(1, 0), Color(0, 0, 1, 1));
    }
}

// Damaged pictures found by fuzzing an earlier decoder: JPEGs whose Huffman table holds more
// than 256 codes (inside the file, after fill bytes, running past its end) and a PNG with a
// damaged empty image-data chunk. They are refused with a reason naming the format; sound
// pictures of every kind and layout (progressive and CMYK JPEG, interlaced GIF with a
// transparent colour on a larger screen) still decode.
TEST_F(PictureDownloadTest, DamagedPicturesAreRefusedAndSoundOnesStillDecode) {
    // The corpus is found from the folder that holds the fixtures folder. The macro's path must
    // not end in a slash, because parent_path would then strip just the slash.
    const fs::path corpus =
        fs::path(CROPLINE_TEST_FIXTURES).parent_path() / "fuzz" / "corpus" / "fuzz_picture";
    auto read = [&](const char* name) {
        std::ifstream in(corpus / name, std::ios::binary);
        // ASSERT cannot be used in a lambda that returns a value. A missing file is reported here
        // and read as an empty string.
        EXPECT_TRUE(in) << name;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Each reason is matched as the start of the error. Where it stops after an opening bracket,
    // the library's own wording follows and is left open.
    const struct {
        const char* name;
        const char* reason;
    } damaged[] = {
        {"regression-jpeg-huffman-overflow", "the JPEG picture cannot be decoded (Bogus Huffman"},
        {"regression-jpeg-huffman-past-end", "the JPEG picture cannot be decoded (Premature end"},
        {"regression-jpeg-huffman-after-fill", "not a PNG, JPEG or GIF picture"},
        {"regression-png-empty-data-chunk", "the PNG picture cannot be decoded ("},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        ImageData image;
        std::string error;
        EXPECT_FALSE(PictureDownload::DecodePicture(read(c.name), 1 << 20, image, error));
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
    // An x of -1 means that only the size is checked, not a pixel.
    const struct {
        const char* name;
        int width, height;
        int x, y;
        Color pixel;
    } sound[] = {
        {"small.jpg", 8, 6, -1, -1, {}},
        {"progressive.jpg", 24, 16, -1, -1, {}},
        {"cmyk.jpg", 8, 8, -1, -1, {}},
        {"pixel.gif", 1, 1, -1, -1, {}},
        // Colour 0 at the frame's first pixel, the screen's border and colour 3 transparent.
        {"interlaced.gif", 12, 11, 1, 1, Color(0, 1, 30 / 255.0f, 1)},
        {"interlaced.gif", 12, 11, 0, 0, Color::Clear()},
        {"interlaced.gif", 12, 11, 4, 1, Color::Clear()},
        {"Arrow.png", 64, 64, -1, -1, {}},
    };
    for (const auto& c : sound) {
        SCOPED_TRACE(c.name);
        ImageData image;
        std::string error;
        // The limit is 1048576 pixels, and the largest picture here has 64 x 64 = 4096, so size is
        // no reason to refuse any of them.
        ASSERT_TRUE(PictureDownload::DecodePicture(read(c.name), 1 << 20, image, error)) << error;
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        // Whatever the source format, the result is four bytes a pixel: 8 x 6 gives 192.
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width * c.height * 4));
        if (c.x >= 0) {
            EXPECT_EQ(image.Pixel(c.x, c.y), c.pixel);
        }
        // The same picture over the pixel limit is refused from its header.
        ImageData refused;
        // One pixel too few: 8 x 6 has 48, so the limit is 47. The 1 x 1 picture would get a limit
        // of 0 and skips this check.
        const std::size_t limit = static_cast<std::size_t>(c.width * c.height) - 1;
        if (limit > 0) {
            EXPECT_FALSE(PictureDownload::DecodePicture(read(c.name), limit, refused, error));
            EXPECT_EQ(error, "the picture is " + std::to_string(c.width) + " x " +
                                 std::to_string(c.height) + " pixels, more than " +
                                 std::to_string(limit))
                << error;
        }
    }
    // An empty image-data chunk before the real one changes nothing.
    const std::string png = Png(4, 4);
    // A PNG chunk begins with a four-byte length before its type, so the chunk starts 4 bytes
    // ahead of the name.
    const std::size_t data = png.find("IDAT") - 4;
    // Length, type and checksum make 12 bytes. The count has to be given, because the text starts
    // with zero bytes and would otherwise end at once.
    const std::string withEmpty =
        png.substr(0, data) + std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12) + png.substr(data);
    ImageData image;
    std::string error;
    ASSERT_TRUE(PictureDownload::DecodePicture(withEmpty, 1 << 20, image, error)) << error;
    EXPECT_EQ(image.Pixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(image.Pixel(3, 3), Color(0, 0, 1, 1));
    // Cut short, each kind is refused with its library's reason.
    for (const char* name : {"small.jpg", "interlaced.gif", "Arrow.png"}) {
        SCOPED_TRACE(name);
        const std::string bytes = read(name);
        ImageData cut;
        // Half the file still holds the header, so the format is recognised and the refusal comes
        // from decoding, not from the check for known formats.
        EXPECT_FALSE(
            PictureDownload::DecodePicture(bytes.substr(0, bytes.size() / 2), 1 << 20, cut, error));
        EXPECT_NE(error.find("cannot be decoded ("), std::string::npos) << error;
    }
}

TEST_F(PictureDownloadTest, NeverBlocksTheCaller) {
    // The server holds its answer until this turns true. It is atomic because it is set here while
    // the server reads it.
    auto gate = std::make_shared<std::atomic<bool>>(false);
    server.Route("/held.png", Answer::Ok(Png(4, 4)).HeldBy(gate));
    auto d = PictureDownload::Start(server.Url("/held.png"));
    // About 100 ms of polling during which no answer can come, so every poll has to return false
    // and not wait.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(d->Poll());
        usleep(5000);
    }
    gate->store(true);
    ASSERT_TRUE(d->WaitFor(10.0));
    EXPECT_TRUE(d->Succeeded()) << d->Error();
}

TEST_F(PictureDownloadTest, FailuresNameTheAddressAndTheProblem) {
    // This is 3145728 bytes, above the 2097152 the errors name. It is served with and without a
    // length: the first can be refused from the header, the second only by counting what arrives.
    const std::string big(3 * 1024 * 1024, 'x');
    server.Route("/missing.png", Answer::Status(404, "no"));
    server.Route("/big", Answer::Ok(big));
    server.Route("/big-unannounced", Answer::Ok(big).WithoutLength());
    server.Route("/slow.png", Answer::Ok(Png(4, 4)).After(3000));
    server.Route("/page.html", Answer::Ok("<html>hello</html>", "text/html"));
    // The scheme has to be checked again after a redirect, or an answer from a server could lead
    // to reading a local file.
    server.Route("/to-file", Answer::Redirect("file:///etc/passwd"));
    server.Route("/large.png", Answer::Ok(Png(64, 64)));
    struct Case {
        const char* path;
        const char* problem;
    };
    // The last path has no route on the server, so it ends in a 404 as well.
    const Case cases[] = {
        {"/missing.png", "the server answered 404"},
        {"/big", "larger than 2097152 bytes"},
        {"/big-unannounced", "larger than 2097152 bytes"},
        {"/slow.png", "no answer within"},
        {"/page.html", "not a PNG, JPEG or GIF picture"},
        {"/to-file", "redirected to an address that is not http or https"},
        {"/large.png", "64 x 64 pixels, more than 1024"},
        {"/nowhere.png", "the server answered 404"},
    };
    PictureDownloadLimits limits;
    limits.timeoutSeconds = 0.5;
    // The 64 x 64 picture has 4096 pixels, so it is refused by this limit although its file is
    // small enough.
    limits.maxPixels = 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto d = Fetch(c.path, limits);
        EXPECT_FALSE(d->Succeeded());
        // The error starts with the address that was asked for, also after a redirect: /to-file
        // names itself, not its target.
        EXPECT_EQ(d->Error().rfind(server.Url(c.path) + ": ", 0), 0u) << d->Error();
        EXPECT_NE(d->Error().find(c.problem), std::string::npos) << d->Error();
        EXPECT_TRUE(d->Image().Empty());
    }
}

TEST_F(PictureDownloadTest, OnlyWebAddressesAreFetchedAndNothingWhileOffline) {
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/icon.png",
                                "javascript:alert(1)", "", "icon.png"}) {
        SCOPED_TRACE(address);
        auto d = PictureDownload::Start(address);
        // Refused within Start, so the download is done without a poll or a wait. The last two
        // addresses have no scheme at all.
        EXPECT_TRUE(d->Done());
        EXPECT_NE(d->Error().find("only http and https addresses are downloaded"),
                  std::string::npos);
    }
    // The route exists, so a request would be answered and counted; the count of 0 below shows
    // that none was sent.
    server.Route("/icon.png", Answer::Ok(Png(2, 2)));
    NetworkReachability::SetForcedOffline(true);
    auto offline = PictureDownload::Start(server.Url("/icon.png"));
    EXPECT_TRUE(offline->Done());
    EXPECT_NE(offline->Error().find("no network"), std::string::npos);
    EXPECT_EQ(server.Requests("/icon.png"), 0);
}

}  // namespace
}  // namespace engine

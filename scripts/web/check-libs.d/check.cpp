// Each library does one real thing; the first failure is printed and fails the program.
#include <SDL.h>
#include <SDL_ttf.h>
#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nlohmann/json.hpp>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Throws on a false condition, so the rest of that check is skipped and main prints what as the
// reason.
void require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}

void checkZlib() {
    std::string text(1000, 'z');
    // compressBound gives the largest size 1000 bytes can pack to, so the buffer cannot be too
    // small. packedSize goes in as the room available and comes out as the bytes really written.
    std::vector<unsigned char> packed(compressBound(text.size()));
    uLongf packedSize = packed.size();
    require(compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()), text.size()) ==
                Z_OK,
            "zlib: compress");
    std::string back(text.size(), '\0');
    uLongf backSize = back.size();
    require(uncompress(reinterpret_cast<Bytef*>(back.data()), &backSize, packed.data(), packedSize) == Z_OK &&
                back == text,
            "zlib: round trip");
}

void checkPng() {
    // Four RGBA pixels, 2 * 2 * 4 = 16 bytes. The last has alpha 6, so a lost alpha channel would
    // show in the comparison.
    const unsigned char pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 6};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer libpng only works out the size, which the second call then needs as its room.
    // The row stride of 0 means tightly packed rows.
    require(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr) && size > 0,
            "libpng: size");
    std::vector<unsigned char> file(size);
    require(png_image_write_to_memory(&image, file.data(), &size, 0, pixels, 0, nullptr), "libpng: write");
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    require(png_image_begin_read_from_memory(&read, file.data(), size), "libpng: read header");
    // Must come between the two read calls: the first fills in the file's own format, and the
    // second converts to the one set here, which is what makes back exactly 16 bytes.
    read.format = PNG_FORMAT_RGBA;
    unsigned char back[sizeof pixels];
    require(png_image_finish_read(&read, nullptr, back, 0, nullptr) &&
                std::memcmp(back, pixels, sizeof back) == 0,
            "libpng: round trip");
}

std::string hex(const unsigned char* bytes, size_t size) {
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        // Two digits and the closing zero: 0x07 becomes "07", so every byte keeps its place in the
        // text.
        char two[3];
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        text += two;
    }
    return text;
}

// Gives aes256_encrypt the signature cbc_encrypt calls, with the context as an untyped pointer.
void encryptBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    aes256_encrypt(static_cast<const aes256_ctx*>(context), length, dst, src);
}

// The first block of NIST SP 800-38A's CBC-AES256 example.
void checkCrypto() {
    const unsigned char key[32] = {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae,
                                   0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61,
                                   0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};
    // Not const, because cbc_encrypt writes the last cipher block back into it for a following
    // call.
    unsigned char iv[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const unsigned char plain[16] = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                                     0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
    aes256_ctx context;
    aes256_set_encrypt_key(&context, key);
    unsigned char cipher[16];
    cbc_encrypt(&context, &encryptBlocks, sizeof cipher, iv, sizeof cipher, cipher, plain);
    require(hex(cipher, sizeof cipher) == "f58c4c04d6e5f1ba779eabfb5f7bfbd6", "Nettle: AES-256-CBC");
    // Both start as zeros, so a getentropy that reported success without writing would leave them
    // equal and fail. Two real 16-byte draws practically never match.
    unsigned char a[16] = {}, b[16] = {};
    require(getentropy(a, sizeof a) == 0 && getentropy(b, sizeof b) == 0 && std::memcmp(a, b, sizeof a) != 0,
            "getentropy");
}

void checkJson() {
    auto value = nlohmann::json::parse(R"({"stage": 2, "hints": [1, 2]})");
    require(value.at("stage") == 2 && value.at("hints").size() == 2, "nlohmann-json: parse");
    bool threw = false;
    // The unfinished object must raise parse_error and land in this catch, which shows that
    // exceptions work across the library in this build.
    try {
        (void)nlohmann::json::parse("{");
    } catch (const nlohmann::json::parse_error&) {
        threw = true;
    }
    require(threw, "nlohmann-json: exceptions");
}

void checkSdl() {
    SDL_version version;
    // Asks the library that is linked in, not the headers the program was compiled with.
    SDL_GetVersion(&version);
    require(version.major == 2, "SDL2: version");
    // Timers and events need no display, so the check can run without a screen.
    require(SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0, std::string("SDL2: init: ") + SDL_GetError());
    require(TTF_Init() == 0, std::string("SDL2_ttf: init: ") + TTF_GetError());
#ifdef CHECK_FONT
    TTF_Font* font = TTF_OpenFont(CHECK_FONT, 24);
    require(font != nullptr, std::string("SDL2_ttf: open font: ") + TTF_GetError());
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Zorvanta", white);
    // The limits are loose on purpose of the test: they show that glyphs were drawn without
    // depending on the font's exact measurements.
    require(text != nullptr && text->w > 40 && text->h > 10,
            std::string("SDL2_ttf: render: ") + TTF_GetError());
    std::printf("text rendered: %dx%d\n", text->w, text->h);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
#endif
    // Shut down in the reverse order of starting, since SDL_ttf works on top of SDL.
    TTF_Quit();
    SDL_Quit();
}

} // namespace

// Keeps the two-parameter form because SDL.h renames main on some platforms and expects this
// signature.
int main(int, char**) {
    try {
        checkZlib();
        checkPng();
        checkCrypto();
        checkJson();
        checkSdl();
    } catch (const std::exception& e) {
        std::printf("FAILED: %s\n", e.what());
        return 1;
    }
    std::printf("all libraries work\n");
    return 0;
}

// Each library does one real thing; the first failure is printed and fails the program.
#include <SDL.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}

void checkZlib() {
    std::string text(1000, 'z');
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
    const unsigned char pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 6};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    require(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr) && size > 0,
            "libpng: size");
    std::vector<unsigned char> file(size);
    require(png_image_write_to_memory(&image, file.data(), &size, 0, pixels, 0, nullptr), "libpng: write");
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    require(png_image_begin_read_from_memory(&read, file.data(), size), "libpng: read header");
    read.format = PNG_FORMAT_RGBA;
    unsigned char back[sizeof pixels];
    require(png_image_finish_read(&read, nullptr, back, 0, nullptr) &&
                std::memcmp(back, pixels, sizeof back) == 0,
            "libpng: round trip");
}

void checkCrypto() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    require(EVP_Digest("abc", 3, digest, &length, EVP_sha256(), nullptr) == 1 && length == 32,
            "libcrypto: SHA-256");
    std::string hex;
    for (unsigned i = 0; i < length; ++i) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    require(hex == "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
            "libcrypto: SHA-256 of abc");
    unsigned char a[16] = {}, b[16] = {};
    require(RAND_bytes(a, sizeof a) == 1 && RAND_bytes(b, sizeof b) == 1 && std::memcmp(a, b, sizeof a) != 0,
            "libcrypto: RAND_bytes");
}

void checkJson() {
    auto value = nlohmann::json::parse(R"({"stage": 2, "hints": [1, 2]})");
    require(value.at("stage") == 2 && value.at("hints").size() == 2, "nlohmann-json: parse");
    bool threw = false;
    try {
        (void)nlohmann::json::parse("{");
    } catch (const nlohmann::json::parse_error&) {
        threw = true;
    }
    require(threw, "nlohmann-json: exceptions");
}

void checkSdl() {
    SDL_version version;
    SDL_GetVersion(&version);
    require(version.major == 2, "SDL2: version");
    require(SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0, std::string("SDL2: init: ") + SDL_GetError());
    require(TTF_Init() == 0, std::string("SDL2_ttf: init: ") + TTF_GetError());
#ifdef CHECK_FONT
    TTF_Font* font = TTF_OpenFont(CHECK_FONT, 24);
    require(font != nullptr, std::string("SDL2_ttf: open font: ") + TTF_GetError());
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Zorvanta", white);
    require(text != nullptr && text->w > 40 && text->h > 10,
            std::string("SDL2_ttf: render: ") + TTF_GetError());
    std::printf("text rendered: %dx%d\n", text->w, text->h);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
#endif
    TTF_Quit();
    SDL_Quit();
}

} // namespace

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

// Draws the vector icon as a square PNG of a given size for the desktop's icon theme, with the
// same SVG reader the game uses, so the build needs no separate rasteriser.
// Usage: silkline_render_icon ICON.svg PIXELS OUT.png

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: silkline_render_icon ICON.svg PIXELS OUT.png\n";
        return 2;
    }
    const std::string_view sizeText = argv[2];
    int pixels = 0;
    auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), pixels);
    if (ec != std::errc() || end != sizeText.data() + sizeText.size() || pixels <= 0 || pixels > 4096) {
        std::cerr << "silkline_render_icon: the size must be a whole number of pixels from 1 to 4096\n";
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (in == nullptr) {
        std::cerr << "silkline_render_icon: cannot open " << argv[1] << ": " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, pixels, pixels);
    SDL_RWclose(in);
    if (picture == nullptr) {
        std::cerr << "silkline_render_icon: cannot draw " << argv[1] << ": " << IMG_GetError() << "\n";
        return 1;
    }
    const bool written = picture->w == pixels && picture->h == pixels && IMG_SavePNG(picture, argv[3]) == 0;
    if (!written) {
        std::cerr << "silkline_render_icon: cannot write a " << pixels << "x" << pixels << " picture to "
                  << argv[3] << ": " << IMG_GetError() << "\n";
    }
    SDL_FreeSurface(picture);
    IMG_Quit();
    SDL_Quit();
    return written ? 0 : 1;
}

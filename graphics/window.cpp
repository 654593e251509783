#include "window.h"

#include "palette.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace gfx {

struct DisplayWindow::State {
    std::thread thread;
    std::atomic<bool> quit{false};
    std::atomic<bool> wakePending{false};
    Uint32 wakeEvent = 0;
};

namespace {

constexpr int width = 800;
constexpr int height = 600;
constexpr int titleBarAllowance = 40; // room a frame needs beyond the drawing area

bool isModifierOnly(SDL_Keycode key) {
    switch (key) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
    case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI:
    case SDLK_MODE: case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR: case SDLK_SCROLLLOCK:
        return true;
    default:
        return false;
    }
}

struct Video {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~Video() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

std::string openVideo(Video& video, const std::string& title) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return std::string("no display: ") + SDL_GetError();
    }
    SDL_Rect usable{0, 0, width, height + titleBarAllowance};
    SDL_Rect bounds{0, 0, width, height};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_GetDisplayBounds(0, &bounds);
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (usable.w < width || usable.h < height + titleBarAllowance) {
        if (bounds.w < width || bounds.h < height) {
            return "the screen (" + std::to_string(bounds.w) + " x " + std::to_string(bounds.h) +
                   ") is smaller than the 800 x 600 drawing area";
        }
        flags |= SDL_WINDOW_BORDERLESS; // the framed window would not fit
    }
    video.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, flags);
    if (video.window == nullptr) {
        return std::string("cannot create the window: ") + SDL_GetError();
    }
    video.renderer = SDL_CreateRenderer(video.window, -1, 0);
    if (video.renderer == nullptr) {
        video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (video.renderer == nullptr) {
        return std::string("cannot draw into the window: ") + SDL_GetError();
    }
    video.texture = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
    if (video.texture == nullptr) {
        return std::string("cannot draw into the window: ") + SDL_GetError();
    }
    return {};
}

// Copies the visual page through the palette into the texture and shows it.
void repaint(Video& video, Screen& screen, const std::array<Uint32, 256>& colors) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(video.texture, nullptr, &pixels, &pitch) != 0) {
        return;
    }
    {
        std::lock_guard lock(screen.mutex);
        const Page& page = screen.pages[static_cast<std::size_t>(screen.visual)];
        for (int y = 0; y < height; ++y) {
            const ColorIndex* source = page.row(y);
            auto* target = reinterpret_cast<Uint32*>(static_cast<char*>(pixels) + y * pitch);
            for (int x = 0; x < width; ++x) {
                target[x] = colors[source[x]];
            }
        }
    }
    SDL_UnlockTexture(video.texture);
    SDL_RenderClear(video.renderer);
    SDL_RenderCopy(video.renderer, video.texture, nullptr, nullptr);
    SDL_RenderPresent(video.renderer);
}

void serve(DisplayWindow::State& state, Screen& screen, const std::string& title,
           std::promise<std::string>& opened) {
    Video video;
    const std::string failure = openVideo(video, title);
    if (!failure.empty()) {
        opened.set_value(failure);
        return;
    }
    state.wakeEvent = SDL_RegisterEvents(1);
    std::array<Uint32, 256> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Rgb rgb = palette()[i];
        colors[i] = 0xFF000000u | (Uint32{rgb.red} << 16) | (Uint32{rgb.green} << 8) | rgb.blue;
    }
    SDL_DisplayMode mode{};
    int rate = 60;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        rate = mode.refresh_rate;
    }
    const auto interval = std::chrono::microseconds(1'000'000 / rate);
    opened.set_value({});

    using Clock = std::chrono::steady_clock;
    auto lastPaint = Clock::now() - interval;
    unsigned shownVersion = ~0u;
    bool exposed = true;
    while (!state.quit.load()) {
        SDL_Event event;
        const auto untilNext = std::chrono::duration_cast<std::chrono::milliseconds>(
            lastPaint + interval - Clock::now());
        const int timeout = static_cast<int>(std::max<long long>(1, untilNext.count()));
        if (SDL_WaitEventTimeout(&event, timeout)) {
            do {
                if (event.type == SDL_QUIT ||
                    (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
                    screen.keys.fetch_add(1); // a close request counts as a key
                } else if (event.type == SDL_KEYDOWN && !isModifierOnly(event.key.keysym.sym)) {
                    screen.keys.fetch_add(1);
                } else if (event.type == SDL_WINDOWEVENT &&
                           (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                            event.window.event == SDL_WINDOWEVENT_SHOWN ||
                            event.window.event == SDL_WINDOWEVENT_RESTORED)) {
                    exposed = true;
                } else if (event.type == state.wakeEvent) {
                    state.wakePending.store(false);
                }
            } while (SDL_PollEvent(&event));
        }
        const unsigned version = screen.visualVersion.load();
        // At most one repaint per display frame; the drawing thread never waits for it.
        if ((exposed || version != shownVersion) && Clock::now() - lastPaint >= interval) {
            repaint(video, screen, colors);
            shownVersion = version;
            exposed = false;
            lastPaint = Clock::now();
        }
    }
}

} // namespace

std::string DisplayWindow::open(const std::string& title, Screen& screen) {
    state_ = std::make_unique<State>();
    std::promise<std::string> opened;
    auto result = opened.get_future();
    state_->thread = std::thread([this, &screen, title, &opened] { serve(*state_, screen, title, opened); });
    std::string failure = result.get();
    if (!failure.empty()) {
        state_->thread.join();
        state_.reset();
    }
    return failure;
}

void DisplayWindow::wake() {
    if (state_ && !state_->wakePending.exchange(true)) {
        SDL_Event event{};
        event.type = state_->wakeEvent;
        SDL_PushEvent(&event);
    }
}

void DisplayWindow::close() {
    if (!state_) {
        return;
    }
    state_->quit.store(true);
    state_->wakePending.store(false);
    wake();
    state_->thread.join();
    state_.reset();
}

DisplayWindow::DisplayWindow() = default;
DisplayWindow::~DisplayWindow() { close(); }

} // namespace gfx

#include "graphics/window.h"

#include "graphics/icon.h"
#include "graphics/palette.h"

#include <SDL.h>

#ifdef GFX_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

#include <errno.h>
#include <unistd.h>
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

// Ends the process at once: one line on standard error and exit code 1. Used
// when the display goes away under the window; nothing the program could do
// next would be seen, and the kit's state must not be torn down from the
// service thread while the drawing thread still uses it.
[[noreturn]] void endOnLostDisplay(const char* why) {
    const char* name = program_invocation_short_name;
    const std::string line = std::string(name) + ": legatura cu ecranul s-a pierdut (" + why + ")\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
    std::_Exit(1);
}

#ifdef GFX_HAVE_X11
// Xlib's default handlers print and call exit(), which runs the kit's static
// destructors on the service thread. A connection lost, or an error about a
// window destroyed from outside, both mean the window is gone for good.
int onXError(Display* display, XErrorEvent* event) {
    char text[128] = "X error";
    XGetErrorText(display, event->error_code, text, sizeof text);
    endOnLostDisplay(text);
}

int onXConnectionLost(Display*) { endOnLostDisplay("conexiunea X s-a intrerupt"); }
#endif

// Drivers that run without anything on a screen. A user who names one in
// SDL_VIDEODRIVER asked for it; SDL's own fallback to one is no window at all.
bool showsNothing(const char* driver) {
    for (const char* invisible : {"offscreen", "dummy", "evdev"}) {
        if (driver != nullptr && std::strcmp(driver, invisible) == 0) {
            return true;
        }
    }
    return false;
}

std::string openVideo(Video& video, const std::string& title, const WindowIdentity& identity) {
#ifdef GFX_HAVE_X11
    // SDL loads the same libX11, so these handlers are the ones it runs under.
    XSetErrorHandler(onXError);
    XSetIOErrorHandler(onXConnectionLost);
#endif
    if (!identity.windowClass.empty()) {
        ::setenv("SDL_VIDEO_X11_WMCLASS", identity.windowClass.c_str(), 0); // read by SDL's X11 driver
    }
    // Unless the user named a driver, try only those that show a window on a
    // screen someone may be looking at, so SDL does not fall back to an
    // invisible one. (Wayland's library complains on stderr when it has no
    // runtime folder, so it is tried only where a compositor may be.)
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen) {
        std::string drivers;
        if (std::getenv("DISPLAY") != nullptr) {
            drivers = "x11";
        }
        if (std::getenv("WAYLAND_DISPLAY") != nullptr || std::getenv("XDG_RUNTIME_DIR") != nullptr) {
            drivers += drivers.empty() ? "wayland" : ",wayland";
        }
        if (drivers.empty()) {
            return "nu sunt setate nici DISPLAY, nici WAYLAND_DISPLAY";
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // SDL's reason stays in parentheses, as it gave it.
        const char* display = std::getenv("DISPLAY");
        const std::string screen = display != nullptr ? "ecranul " + std::string(display) : "niciun ecran";
        return screen + " nu raspunde (" + SDL_GetError() + ")";
    }
    if (!driverChosen && showsNothing(SDL_GetCurrentVideoDriver())) {
        return "niciun ecran nu raspunde";
    }
    SDL_Rect usable{0, 0, width, height + titleBarAllowance};
    SDL_Rect bounds{0, 0, width, height};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_GetDisplayBounds(0, &bounds);
    // Made hidden and shown once it can be drawn in, with its icon: an
    // accelerated renderer may replace the first window by another one
    // (SDL recreates it for OpenGL), which the desktop should never see.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (usable.w < width || usable.h < height + titleBarAllowance) {
        if (bounds.w < width || bounds.h < height) {
            return "ecranul (" + std::to_string(bounds.w) + " x " + std::to_string(bounds.h) +
                   ") este mai mic decat desenul de 800 x 600";
        }
        flags |= SDL_WINDOW_BORDERLESS; // the framed window would not fit
    }
    video.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, flags);
    if (video.window == nullptr) {
        return std::string("nu pot face fereastra: ") + SDL_GetError();
    }
    video.renderer = SDL_CreateRenderer(video.window, -1, 0);
    if (video.renderer == nullptr) {
        video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (video.renderer == nullptr) {
        return std::string("nu pot desena in fereastra: ") + SDL_GetError();
    }
    video.texture = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
    if (video.texture == nullptr) {
        return std::string("nu pot desena in fereastra: ") + SDL_GetError();
    }
    return {};
}

// Gives the window its icon: every size on X11 (_NET_WM_ICON, from which the
// desktop picks), the largest elsewhere. An icon that cannot be decoded is
// left out; the window works without it.
void setWindowIcon(SDL_Window* window, const std::vector<std::span<const unsigned char>>& pngs) {
    std::vector<IconImage> images;
    for (const auto& png : pngs) {
        if (auto image = decodePng(png)) {
            images.push_back(std::move(*image));
        }
    }
    if (images.empty()) {
        return;
    }
#ifdef GFX_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        // Format 32 properties hold C longs: width, height, then ARGB rows, per image.
        std::vector<long> property;
        for (const IconImage& image : images) {
            property.push_back(image.width);
            property.push_back(image.height);
            property.insert(property.end(), image.argb.begin(), image.argb.end());
        }
        Display* display = info.info.x11.display;
        XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(property.data()),
                        static_cast<int>(property.size()));
        XFlush(display);
        return;
    }
#endif
    const auto largest = std::max_element(images.begin(), images.end(), [](const auto& a, const auto& b) {
        return a.width < b.width;
    });
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        largest->argb.data(), largest->width, largest->height, 32, largest->width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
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
           const WindowIdentity& identity, std::promise<std::string>& opened) {
    Video video;
    const std::string failure = openVideo(video, title, identity);
    if (!failure.empty()) {
        opened.set_value(failure);
        return;
    }
    setWindowIcon(video.window, identity.pngIcons);
    SDL_ShowWindow(video.window);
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

std::string DisplayWindow::open(const std::string& title, const WindowIdentity& identity,
                                Screen& screen) {
    state_ = std::make_unique<State>();
    std::promise<std::string> opened;
    auto result = opened.get_future();
    state_->thread = std::thread([this, &screen, title, identity, &opened] {
        serve(*state_, screen, title, identity, opened);
    });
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

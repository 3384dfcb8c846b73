/*
 * Opens the program's window and runs its main loop. Window::run waits until a frame is due, hands
 * SDL's events to Native, lets the engine advance, and then draws and presents unless the window
 * is minimised. The left mouse button is passed on as one more finger, in the same pixels as real
 * touches, so that input has one path for both. A failure to open the window throws.
 */
#include "engine/platform/Window.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/platform/WindowSurface.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int64_t kMouseFinger = -1;

// Scancodes name places on the keyboard, so W, A, S and D keep their shape on layouts that put
// other letters there.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},        {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},        {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},      {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},  {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space}};

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

struct Video {
  Video() {
    // Otherwise SDL would send touches a second time as mouse events, and one touch would count as
    // two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");
    // With nothing to show a window on, the library quietly falls back to drawing nowhere.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      // A constructor that throws gets no destructor, so the library is shut down here.
      SDL_Quit();
      throw std::runtime_error("there is no display to open a window on");
    }
  }
  ~Video() { SDL_Quit(); }
};

// Four fifths of the desktop, at 16:9.
glm::ivec2 comfortableSize() {
  SDL_Rect desktop{0, 0, 1600, 900};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Both bounds are in units of 16 by 9: a usable 1920 by 1040 allows 96 and 92, so the window is
  // 1472 by 828. It is at least 640 by 360.
  return glm::ivec2(16, 9) * std::max(40, std::min(desktop.w / 20, desktop.h * 4 / 45));
}

// Takes over a string that SDL allocated, and frees it once the path is copied. Null, for no such
// folder, becomes the working directory.
std::filesystem::path takePath(char* path) {
  Owned<char, SDL_free> owned(path);
  return path ? path : ".";
}

}  // namespace

struct Window::Native {
  // The order matters: members are destroyed from the last up, so the renderer goes before its
  // window, and SDL quits after both.
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  bool closed = false, minimised = false, mouseIsDown = false;

  glm::ivec2 pixelSize() const {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
  }

  /// From a fraction of the window, counted from its top left.
  vec2 pixelAt(vec2 fraction) const { return vec2(fraction.x, 1 - fraction.y) * vec2(pixelSize()); }

  // Mouse positions come in window units, which may be coarser than pixels. In a window of 800 by
  // 450 with 1600 by 900 pixels, (200, 90) is the fraction (0.25, 0.2) and so pixel (400, 720),
  // counted from the bottom.
  vec2 mousePixel(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return pixelAt(vec2(x, y) / vec2(glm::max(size, 1)));
  }

  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleWheel(float notches) const;
};

void Window::Native::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouseIsDown = event.type == SDL_MOUSEBUTTONDOWN;
      (input().*(mouseIsDown ? &Input::fingerDown : &Input::fingerUp))(
          kMouseFinger, mousePixel(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (mouseIsDown) input().fingerMove(kMouseFinger, mousePixel(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      handleWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A laptop's touchpad reports fingers too, beside the mouse that it moves.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      (input().*(event.type == SDL_FINGERDOWN ? &Input::fingerDown
                 : event.type == SDL_FINGERUP ? &Input::fingerUp
                                              : &Input::fingerMove))(
          event.tfinger.fingerId, pixelAt({event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key);
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window);
      break;
    default:
      break;
  }
}

void Window::Native::handleWheel(float notches) const {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  if (!widgets().turnWheel(mousePixel(x, y), notches)) input().pinch(notches);
}

void Window::Native::handleKey(const SDL_KeyboardEvent& event) {
  bool down = event.state == SDL_PRESSED;
  for (auto [scancode, key] : kKeys)
    if (event.keysym.scancode == scancode) input().setKey(key, down);
  // Repeats are left out, or holding the key would flip the window back and forth.
  if (event.keysym.scancode == SDL_SCANCODE_F11 && down && !event.repeat) {
    bool isFull = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

void Window::Native::handleWindow(const SDL_WindowEvent& event) {
  // Keys let go while another window has the focus are not reported here, so what is held is given
  // up now.
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) input().cancelAll();
  bool isMinimised = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
  // Other window events come through here too, so the old state is compared, to suspend and resume
  // only on a change.
  if (std::exchange(minimised, isMinimised) != isMinimised)
    minimised ? application().suspend() : application().resume();
}

Window::Window(const std::string& title, const std::optional<glm::ivec2>& size, bool fullScreen)
    : native_(std::make_unique<Native>()) {
  glm::ivec2 wanted = size.value_or(comfortableSize());
  native_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                             (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
  if (!native_->window) fail("the window cannot be opened");
  SDL_SetWindowMinimumSize(native_->window.get(), 480, 270);
  native_->renderer.reset(SDL_CreateRenderer(native_->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!native_->renderer) fail("the window cannot be drawn in");
}

Window::~Window() = default;

glm::ivec2 Window::pixelSize() const { return native_->pixelSize(); }

void Window::run(Engine& engine, std::optional<int> frames) {
  application().openUrl = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logError("{} cannot be opened: {}", url, SDL_GetError());
  };
  std::unique_ptr<Surface> surface = makeWindowSurface(*native_->renderer);
  Painter painter(*surface);

  auto due = SteadyClock::now(), previous = due;
  for (int frame = 0; !native_->closed && (!frames || frame < *frames); ++frame) {
    std::this_thread::sleep_until(due);
    auto now = SteadyClock::now();
    // At 60 frames a second the period is 16.7 ms. A frame 5 ms late leaves the next on schedule,
    // 11.7 ms away; one 12 ms late puts it 8.3 ms from now.
    std::chrono::duration<double> period(1.0 / application().targetFrameRate),
        took = now - previous;
    previous = now;
    // A late frame may be made up for, by at most half of the next.
    due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(period),
                   now + std::chrono::duration_cast<SteadyClock::duration>(period / 2));

    for (SDL_Event event; SDL_PollEvent(&event);) native_->handle(event);
    // Asked anew each frame, as no event handler here deals with a new size. In the call below, at
    // 60 frames a second, 14.2 to 19.2 ms count as 16.7.
    engine.resize(pixelSize());
    // The scheduler's jitter is not the game's: a frame that is nearly on time is on time.
    engine.frame(std::abs(took / period - 1) < 0.15 ? period.count() : took.count());
    // A minimised game still gets its frames, paced by the sleep above, but nothing is drawn.
    if (native_->minimised) continue;
    engine.draw(painter);
    painter.finish();
    SDL_RenderPresent(native_->renderer.get());
  }
}

std::filesystem::path userDataFolder(const std::string& program) {
  return takePath(SDL_GetPrefPath("", program.c_str()));
}

std::filesystem::path programFolder() { return takePath(SDL_GetBasePath()); }

}  // namespace engine

/*
 * Keeps the program-wide state behind Application: headless mode, the quit request and the last
 * opened URL. Quit only sets a flag, which the frame loop has to poll.
 */
#include "platform/services/application.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace engine {
namespace {

bool g_headless = true;
bool g_quit = false;
std::string g_lastURL;

// The constant exists for its initializer, which registers the reset. g_headless is left out, so
// the choice made in Init survives it.
[[maybe_unused]] const bool kResetOnLaunch = Statics::OnReset([] {
    Application::targetFrameRate = -1;
    g_quit = false;
    g_lastURL.clear();
    Application::onApplicationPause.Clear();
});

}  // namespace

void Application::Init(bool headless) { g_headless = headless; }

void Application::OpenURL(const std::string& url) {
    Log::Info("OpenURL " + url);
    // Recorded before the browser is tried, so lastOpenedURL holds the address even when opening
    // fails.
    g_lastURL = url;
    if (!g_headless && SDL_OpenURL(url.c_str()) != 0)
        Log::Warn("could not open " + url + " in a browser: " + SDL_GetError());
}

const std::string& Application::lastOpenedURL() { return g_lastURL; }

void Application::Quit() { g_quit = true; }

bool Application::quitRequested() { return g_quit; }

}  // namespace engine

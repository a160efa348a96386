#pragma once
// The program as the game sees it: links out, frame rate, where files live, quitting.
#include <string>

#include "platform/core/event.h"

namespace engine {

class Application {
public:
    // Frames per second the window loop aims at; -1 leaves it to the platform (60).
    static inline int targetFrameRate = -1;
    // The folder of the save file and the log; set by the program from --data-dir. Not
    // reset by a fresh launch: it describes the device, not the game's state.
    static inline std::string persistentDataPath;

    // Windowed (headless = false), OpenURL also opens the browser; headless (the default)
    // it only logs and records.
    static void Init(bool headless);
    // Logs "OpenURL <url>" and remembers it as the last opened URL.
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();

    // Raised with true when the app goes to the background and false when it comes back.
    static inline Event<bool> onApplicationPause;

    // Asks the frame loop to end after this frame.
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine

#pragma once

#include <string>

namespace engine::web {

// The game's data folder in the browser: an IndexedDB-backed folder (emscripten's IDBFS)
// that the page mounts and fills from IndexedDB before the game starts (web/cropline.js).
// Files are written in memory; WriteBack() copies them to IndexedDB. It is called after
// every progress-critical commit of the store and when the page is hidden or closed.
// Write-backs never overlap: one asked for while another runs follows it.
//
// When the browser keeps no storage (private mode, quota, IndexedDB blocked) the game
// plays on in memory, and the player is told once.
class PersistentStorage {
public:
    // The folder the page mounted ("/data").
    static std::string Folder();
    // False when IndexedDB could not be used at start or a write-back failed.
    static bool Available();
    // Starts copying the folder to IndexedDB; returns at once.
    static void WriteBack();
    // Write-backs finished (or failed) since the page loaded (the page test reads it).
    static int WriteBacksDone();
    // Lets the store call WriteBack() after each commit.
    static void Install();
};

}  // namespace engine::web

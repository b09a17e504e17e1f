#pragma once

namespace game {

// Whether the process is authoring scenes (the style pass of `--author-styles`) rather
// than playing the game. Components that do design work check it; nothing else does.
class UIAuthoring {
public:
    static bool IsAuthoring() { return authoring_; }
    static bool IsPlaying() { return !authoring_; }
    static void SetAuthoring(bool on) { authoring_ = on; }

    // Authoring for the life of the object.
    class Scope {
    public:
        Scope() : previous_(authoring_) { authoring_ = true; }
        ~Scope() { authoring_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool previous_;
    };

private:
    static inline bool authoring_ = false;
};

}  // namespace game

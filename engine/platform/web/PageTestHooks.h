#pragma once

// Read-only looks into the running game for the page test (web/test/page-test.mjs), called
// from the page's script through Module.ccall. They change nothing and read nothing a
// player could not see on the screen or in their own saved game:
//
//   cropline_locate(path)     "x y width height visible" of the object's screen rectangle,
//                             in canvas pixels, or "" when no object has that path
//   cropline_store_int(key)   a value of the saved game (0 when absent)
//   cropline_scene()          the active scene's name
//   cropline_field_text(path) the text of the input field on the object, or ""
//   cropline_touch_count()    fingers on the screen this frame
//   cropline_write_backs()    IndexedDB write-backs finished since the page loaded
//   cropline_quality()        the graphics quality level in effect (0 to 2)
//
// The functions are extern "C" and kept alive in PageTestHooks.cpp; this header only
// documents them.

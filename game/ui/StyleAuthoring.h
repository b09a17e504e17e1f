#pragma once

#include <string>
#include <vector>

namespace game {

// The style authoring pass (`cropline --author-styles [SCENE…]`). Each named scene
// ("template:NAME" names a template file) is read and built without playing it; its
// layout rectangles are placed on a 1280×720 canvas (or the canvas scaler's reference
// size) so sizes relative to anchors work; every ZEKTUIStyleApply runs its authoring pass
// until the scene no longer changes (sound players take two passes: made, then set up);
// and the file is written back when its text changed, in the canonical layout of the
// scene writer. Layout rectangles the styles did not touch keep the values they were read
// with. With no names it takes every template, then every scene, that holds a style
// applier; templates go first so that scenes copy their authored state.
//
// Writes one line per file to standard output, problems to standard error; returns 0
// when every file was authored, 1 otherwise.
int RunStyleAuthoring(const std::vector<std::string>& scenes);

// One file's pass on its text: the authored text in `out`, false with `error` (naming
// `file` and the place) when it cannot be read, built or written.
bool AuthorStyles(const std::string& text, const std::string& file, std::string& out,
                  std::string& error);

}  // namespace game

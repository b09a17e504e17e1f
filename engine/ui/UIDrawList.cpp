/*
 * Both accessors return the same process-wide list, which is built on first use.
 */
#include "engine/ui/UIDrawList.h"

namespace engine {
namespace {
UIDrawList& List() {
    static UIDrawList list;
    return list;
}
}  // namespace

const UIDrawList& CurrentUIDrawList() {
    return List();
}
UIDrawList& MutableUIDrawList() {
    return List();
}

}  // namespace engine

/*
 * Connects the game's saves to the page's croplineStorage object through inline JavaScript.
 * Install makes WriteBack the preference store's commit hook; when the page has no such object,
 * WriteBack does nothing, Available is false and WriteBacksDone is 0.
 */
#include "engine/platform/web/PersistentStorage.h"

#include <emscripten.h>

#include "engine/io/PreferenceStore.h"

namespace engine::web {

std::string PersistentStorage::Folder() {
    return "/data";
}

bool PersistentStorage::Available() {
    return EM_ASM_INT({ return Module.croplineStorage && Module.croplineStorage.ok ? 1 : 0; }) != 0;
}

void PersistentStorage::WriteBack() {
    EM_ASM({
        if (Module.croplineStorage) {
            Module.croplineStorage.writeBack();
        }
    });
}

int PersistentStorage::WriteBacksDone() {
    return EM_ASM_INT({ return Module.croplineStorage ? Module.croplineStorage.done : 0; });
}

void PersistentStorage::Install() {
    PreferenceStore::SetCommitHook(&PersistentStorage::WriteBack);
}

}  // namespace engine::web

#pragma once

#include <string>

namespace game {

// The addresses the app framework's buttons open (store page, brand pages, privacy notice)
// and the one way they are opened: in the system browser or store app, returning at once
// (the platform opens only web and store addresses).
class AppLinks {
public:
    static void Open(const std::string& address);
    // The store's details address `detailsAddress` with its query key "id" set to
    // `packageId` (percent-encoded); any "id" it carried is replaced, its other query
    // pairs and its fragment are kept.
    static std::string StoreDetailsAddress(const std::string& detailsAddress,
                                           const std::string& packageId);
};

}  // namespace game

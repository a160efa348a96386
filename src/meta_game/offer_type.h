#pragma once
// What a wheel sector or a chest pays.

namespace smile::ZindleMetaGame {

enum class OfferType { IQ = 1, Stars = 2, Emoji = 3, Skin = 4 };

inline const char* OfferTypeName(OfferType type) {
    switch (type) {
        case OfferType::IQ: return "IQ";
        case OfferType::Stars: return "Stars";
        case OfferType::Emoji: return "Emoji";
        case OfferType::Skin: return "Skin";
    }
    return "None";
}

}  // namespace smile::ZindleMetaGame

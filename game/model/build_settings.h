#pragma once
// Values that belong to the build rather than to the game's rules: the save version, a new
// player's stars and zoom, the zoom steps, ad units, store and privacy pages. They live in one file,
// assets/settings.xml:
//
//   <settings><setting name="GameVer" value="1"/>...</settings>
//
// Every setting must be there exactly once with a value of its type; anything else is a packaging
// error that names the setting.
#include <string>
#include <string_view>

#include "core/result.h"

namespace quorp {

struct BuildSettings {
    int GameVer = 0;
    int BeginStarsNumber = 0;
    float ZooMBase = 0;
    bool debugMode = false;
    bool AdsActive = true;  // for a new player

    // Zoom-out steps of the level picture.
    float DeZoom = 0;
    float DezoomHelpAmount = 0;
    float DezoomStep = 0;
    float DeZoomSpeed = 0;

    // Ad units, normal and for debug builds.
    std::string InterstitialUnit, InterstitialTestUnit;
    std::string RewardedUnit, RewardedTestUnit;
    std::string BannerUnit, BannerTestUnit;

    // Addresses.
    std::string AndroidRateURL;
    std::string OtherGameA, OtherGameB, OtherGameC;
    std::string PrivacyVexo, PrivacyGoogle, PrivacyAdcolony, PrivacyAnalytics;
};

// `file` names the source in errors ("settings.xml: setting 'ZooMBase' ...").
Result<BuildSettings> ParseBuildSettings(std::string_view xml, std::string_view file);

}  // namespace quorp

#include "game/screens/bonus_menu/bonus_menu.h"

#include <algorithm>

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "game/ads/ad_manager.h"
#include "game/model/game.h"
#include "game/model/hint_price.h"
#include "game/screens/puzzle/imagelevel.h"
#include "game/ui/fade_in.h"

namespace quorp {

namespace {

// The label colour of an offer that cannot be taken: readable on the grey face, plainly not live.
constexpr Color kGreyedLabel{0.33f, 0.38f, 0.48f, 1};
// How much of its opacity an icon keeps on a greyed offer.
constexpr float kGreyedIconOpacity = 0.45f;

void Mute(Element& element) {
    for (const auto& child : element.children()) {
        if (child->image) child->image->color.a *= kGreyedIconOpacity;
        if (child->text) {
            child->text->color = kGreyedLabel;
            child->text->shadow.reset();
        }
        Mute(*child);
    }
}

// What the panel's face keeps under its last offer, as under the back button of the whole menu.
constexpr float kPanelMarginBelowOffers = 60;

// The panel ends under the lowest offer it still shows, its top and every offer staying where they
// are: with the videos and the back button hidden (the tutorial) it would leave an empty half. The
// offers are placed from the panel's centre.
void FitPanelToOffers(Element& panel) {
    const float top = panel.size.y / 2;
    float lowest = top;
    for (const auto& child : panel.children()) {
        if (child->activeSelf()) lowest = std::min(lowest, child->localPosition.y - child->size.y / 2);
    }
    const float height = top - lowest + kPanelMarginBelowOffers;
    if (height >= panel.size.y) return;
    const float rise = (panel.size.y - height) / 2;
    panel.size.y = height;
    panel.localPosition.y += rise * panel.localScale.y;
    for (const auto& child : panel.children()) child->localPosition.y -= rise;
}

}  // namespace

void Bonus::Describe(Describer<Bonus>& d) {
    d.Value("Tuto", &Bonus::Tuto);
    d.Value("NextTuto", &Bonus::NextTuto);
    d.Field("BackBtn", &Bonus::BackBtn);
    d.Field("RewardBtn", &Bonus::RewardBtn);
    d.Field("rewardedZoom", &Bonus::rewardedZoom);
    d.Field("BtnZoom", &Bonus::BtnZoom);
    d.Field("BtnInd", &Bonus::BtnInd);
    d.Field("Head", &Bonus::Head);
    d.Field("Vids", &Bonus::Vids);
    d.Field("Star", &Bonus::Star);
    d.Field("back", &Bonus::back);
    d.Value("Btndezoom", &Bonus::Btndezoom);
    d.Value("Rewarddezoom", &Bonus::Rewarddezoom);
    d.Value("Nobonus", &Bonus::Nobonus);
    d.Value("NoVids", &Bonus::NoVids);
    d.Value("TutoTxt0", &Bonus::TutoTxt0);
    d.Value("TutoTxt", &Bonus::TutoTxt);
    d.Field("StarText", &Bonus::StarText);
    d.Field("VidText", &Bonus::VidText);
    d.Field("DezoomText", &Bonus::DezoomText);
    d.Field("Rewarddezoomtext", &Bonus::Rewarddezoomtext);
    d.Value("GreyedPicture", &Bonus::GreyedPicture);
    d.Handler("LaunchBonus", &Bonus::LaunchBonus);
    d.Handler("LaunchDeZoom", &Bonus::LaunchDeZoom);
    d.Handler("LaunchRewarded", &Bonus::LaunchRewardedTapped);
    d.Handler("QuitMenu", &Bonus::QuitMenu);
    d.State("Tuto", &Bonus::Tuto);
    d.State("NextTuto", &Bonus::NextTuto);
    d.State("ActualStars", &Bonus::ActualStars);
    d.State("BonusCost", &Bonus::BonusCost);
    d.State("VideoAvailability", &Bonus::VideoAvailability);
    d.State("BtnIndInteractable", &Bonus::interactable<&Bonus::BtnInd>);
    d.State("BtnZoomInteractable", &Bonus::interactable<&Bonus::BtnZoom>);
    d.State("RewardBtnInteractable", &Bonus::interactable<&Bonus::RewardBtn>);
    d.State("rewardedZoomInteractable", &Bonus::interactable<&Bonus::rewardedZoom>);
    d.State("BackBtnInteractable", &Bonus::interactable<&Bonus::BackBtn>);
    d.State("Head", &Bonus::label<&Bonus::Head>);
    d.State("StarText", &Bonus::label<&Bonus::StarText>);
    d.State("VidText", &Bonus::label<&Bonus::VidText>);
    d.State("DezoomText", &Bonus::label<&Bonus::DezoomText>);
    d.State("Rewarddezoomtext", &Bonus::label<&Bonus::Rewarddezoomtext>);
    d.State("back", &Bonus::label<&Bonus::back>);
}

void Bonus::Awake() {
    Data = &game();
}

void Bonus::Start() {
    FadeInScreen(engine(), element(), *Data);
    Element* picture = engine().FindWithTag("ImgLvl");
    Imagelevel* level = picture ? picture->GetComponent<Imagelevel>() : nullptr;
    if (!hints.giveLetter || !hints.zoomOut || !hints.endTutorial || level == nullptr) {
        throw PackagingError(element().templateName + ": the bonus menu opens over the puzzle screen");
    }
    DezoomText->text->text = Btndezoom;
    Rewarddezoomtext->text->text = Rewarddezoom;
    VideoAvailability = Data->ads.IsAvailable();
    const bool canZoomOut = level->CheckDezoom();
    UpdateButton();
    if (Tuto) {
        BackBtn->SetActive(false);
        RewardBtn->SetActive(false);
        rewardedZoom->SetActive(false);
    }
    if (NextTuto) {
        BackBtn->SetActive(false);
        RewardBtn->SetActive(false);
        rewardedZoom->SetActive(false);
        BtnInd->SetActive(false);
    }
    if (Tuto || NextTuto) {
        // Nothing is left under the divider: the panel closes under the hints it offers.
        if (Element* divider = element().FindDescendant("Divider")) divider->SetActive(false);
        if (Element* panel = element().FindDescendant("Panel")) FitPanelToOffers(*panel);
    }
    if (!VideoAvailability) {
        Grey(*RewardBtn);
        Grey(*rewardedZoom);
        VidText->text->text = NoVids;
        Rewarddezoomtext->text->text = NoVids;
    }
    if (!canZoomOut) {
        Grey(*rewardedZoom);
        Grey(*BtnZoom);
    }
    if (!RowHasRoom()) Grey(*RewardBtn);
}

bool Bonus::OnKey(const KeyPress& key) {
    if (key.kind != KeyPress::Kind::Escape) return false;
    if (BackBtn->activeInHierarchy()) QuitMenu();
    return true;
}

void Bonus::UpdateButton() {
    if (!VideoAvailability || !RowHasRoom()) VidText->text->text = NoVids;
    if (!StarsPayFor(ActualStars, BonusCost)) StarText->text->text = Nobonus;
    if (Tuto) {
        DezoomText->text->text = TutoTxt;
        StarText->text->text = TutoTxt0;
    }
}

void Bonus::LaunchBonus() {
    if (Tuto) {
        hints.giveLetter(true);
        hints.endTutorial();
    } else if (StarsPayFor(ActualStars, BonusCost)) {
        hints.giveLetter(false);
    }
    QuitMenu();
}

void Bonus::LaunchDeZoom() {
    if (Tuto) {
        hints.zoomOut(true);
        hints.endTutorial();
    } else if (NextTuto) {
        hints.zoomOut(true);
    } else if (StarsPayFor(ActualStars, BonusCost)) {
        hints.zoomOut(false);
    }
    QuitMenu();
}

// The puzzle screen pays the hint once the video has been watched to its end (it hears of it from
// the ads); a zoom-out video is not played when the row is full.
void Bonus::LaunchRewarded(bool zoom) {
    if (!zoom || RowHasRoom()) Data->ads.PlayVideoReward(zoom);
    QuitMenu();
}

void Bonus::QuitMenu() {
    engine().Destroy(element());
}

void Bonus::Grey(Element& offer) const {
    if (offer.button) offer.button->interactable = false;
    if (offer.image && offer.image->picture != GreyedPicture) {
        offer.image->picture = GreyedPicture;
        Mute(offer);
    }
}

bool Bonus::Interactable(const Element* button) const {
    return button->button && button->button->interactable;
}

}  // namespace quorp

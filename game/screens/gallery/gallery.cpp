/*
 * Shows one page of one mode's levels at a time on a fixed set of tile slots that every page
 * reuses. The tabs and page buttons change mode_ or page_ and then call ShowPage, which rebuilds
 * tiles_ and redraws each slot from it. A tap on a tile comes back with its level, which
 * GalleryPicture looks up in tiles_. Pictures may arrive late, so each fetch carries the request
 * number current when it began.
 */
#include "game/screens/gallery/gallery.h"

#include <utility>

#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "game/model/game.h"
#include "game/pack/pack_layout.h"
#include "game/ui/fade_in.h"
#include "services/services.h"

namespace quorp {

void Gallery::Describe(Describer<Gallery>& d) {
    d.Field("ModeTab", &Gallery::ModeTab);
    d.Field("ModeTabText", &Gallery::ModeTabText);
    d.Field("Heading", &Gallery::Heading);
    d.Field("Tile", &Gallery::Tile);
    d.Field("TileThumb", &Gallery::TileThumb);
    d.Field("TileAnswer", &Gallery::TileAnswer);
    d.Field("TileLock", &Gallery::TileLock);
    d.Field("PreviousPage", &Gallery::PreviousPage);
    d.Field("NextPage", &Gallery::NextPage);
    d.Field("PageText", &Gallery::PageText);
    d.Field("PictureView", &Gallery::PictureView);
    d.Field("ViewPicture", &Gallery::ViewPicture);
    d.Field("ViewAnswer", &Gallery::ViewAnswer);
    d.Value("TabOn", &Gallery::TabOn);
    d.Value("TabOff", &Gallery::TabOff);
    d.Value("TileFace", &Gallery::TileFace);
    d.Value("LockedFace", &Gallery::LockedFace);
    d.Value("NoPicture", &Gallery::NoPicture);
    d.Handler("GalleryMode", &Gallery::GalleryMode);
    d.Handler("GalleryPicture", &Gallery::GalleryPicture);
    d.Handler("GalleryPreviousPage", &Gallery::GalleryPreviousPage);
    d.Handler("GalleryNextPage", &Gallery::GalleryNextPage);
    d.Handler("ClosePicture", &Gallery::ClosePicture);
    d.Handler("CloseGallery", &Gallery::CloseGallery);
}

void Gallery::Awake() {
    Data = &game();
    const std::size_t tiles = static_cast<std::size_t>(kGalleryPageTiles);
    // The four lists run in parallel: one slot number picks the parts of one tile from each of
    // them. ShowTile indexes them without a check of its own, so a list of another length has to
    // stop here.
    for (const auto* field : {&Tile, &TileThumb, &TileAnswer, &TileLock}) {
        if (field->size() != tiles)
            throw PackagingError("Gallery: " + std::to_string(kGalleryPageTiles) +
                                 " tiles are needed, the layout has " + std::to_string(field->size()));
    }
}

void Gallery::Start() {
    FadeInScreen(engine(), element(), *Data);
    Heading->text->text = Data->texts.ReadXmlText("Gallery", Data->Lang);
    // Indexed by mode, so the order must stay that of ModeTabText and of the mode indices.
    static constexpr std::array<const char*, kModeCount> kTabKeys = {"galleryeasy", "lvlmedium", "lvlhard",
                                                                     "galleryspe"};
    for (int m = 0; m < kModeCount; ++m)
        ModeTabText[m]->text->text = Data->texts.ReadXmlText(kTabKeys[m], Data->Lang);
    PictureView->SetActive(false);
    // The mode last played opens first.
    GalleryMode(Data->ActualSlot);
}

bool Gallery::OnKey(const KeyPress& key) {
    if (key.kind != KeyPress::Kind::Escape) return false;
    if (pictureLevel_) {
        ClosePicture();
    } else {
        CloseGallery();
    }
    return true;
}

int Gallery::pages() const {
    return GalleryPages(GalleryLevels(Data->NumberOfLevel, mode_));
}

std::string Gallery::Answer(int level) const {
    return Data->texts.ReadXmlText(LevelAnswerKey(mode_, level), Data->Lang);
}

// The mode's folder is part of the key, so that level 5 of two modes does not share one thumbnail.
std::string Gallery::ThumbnailKey(int level) const {
    return std::string(kModeFolders.at(mode_)) + "/" + std::to_string(level);
}

void Gallery::GalleryMode(int mode) {
    if (mode < 0 || mode >= kModeCount) return;
    mode_ = mode;
    // Back to the first page, since the new mode may have fewer pages than the one left.
    page_ = 0;
    for (int m = 0; m < kModeCount; ++m) ModeTab[m]->image->picture = m == mode_ ? TabOn : TabOff;
    ShowPage();
}

void Gallery::GalleryPreviousPage() {
    if (page_ == 0) return;
    --page_;
    ShowPage();
}

void Gallery::GalleryNextPage() {
    // Pages count from 0: with 3 pages, page_ 2 is the last, as 2 + 1 reaches 3. With no pages at
    // all this also returns.
    if (page_ + 1 >= pages()) return;
    ++page_;
    ShowPage();
}

void Gallery::ShowPage() {
    const int levels = GalleryLevels(Data->NumberOfLevel, mode_);
    tiles_ = GalleryPageTiles(GallerySolved(Data->progress, Data->NumberOfLevel, mode_), levels, page_);
    // Raised before the slots are drawn, because ShowTile hands this number to FetchThumbnail;
    // raised later, the new page's fetches would carry the number of the page just left.
    ++pageRequest_;
    for (std::size_t slot = 0; slot < Tile.size(); ++slot) ShowTile(slot);
    PageText->text->text = std::to_string(page_ + 1) + "/" + std::to_string(pages());
    PreviousPage->button->interactable = page_ > 0;
    NextPage->button->interactable = page_ + 1 < pages();
}

void Gallery::ShowTile(std::size_t slot) {
    Element& tile = *Tile[slot];
    // The slot may still be tilted by a shake when the page changes.
    tile.localRotation = 0;
    // A page can hold fewer tiles than there are slots: with 10 tiles, slots 10 and up are hidden.
    if (slot >= tiles_.size()) return tile.SetActive(false);
    tile.SetActive(true);
    const GalleryTile& shown = tiles_[slot];
    tile.button->argument = std::to_string(shown.level);
    tile.image->picture = shown.solved ? TileFace : LockedFace;
    TileLock[slot]->SetActive(!shown.solved);
    TileThumb[slot]->SetActive(shown.solved);
    // Levels count from 0 in the code and from 1 on screen: locked level 4 reads "5".
    TileAnswer[slot]->text->text = shown.solved ? Answer(shown.level) : std::to_string(shown.level + 1);
    if (!shown.solved) return;
    Image& thumb = TileThumb[slot]->image ? *TileThumb[slot]->image : TileThumb[slot]->image.emplace();
    // The slot still holds the thumbnail of the page before, which would otherwise stand over the
    // new answer until the fetch ends.
    thumb.picture.clear();
    thumb.sprite.reset();
    if (auto kept = Data->thumbnails.Find(ThumbnailKey(shown.level))) {
        thumb.sprite = MakeSprite(kept, {0, 0, kept->width, kept->height});
    } else {
        FetchThumbnail(shown.level, pageRequest_);
    }
}

void Gallery::GalleryPicture(int level) {
    // Only levels on the current page are found; any other level does nothing.
    for (std::size_t slot = 0; slot < tiles_.size(); ++slot) {
        if (tiles_[slot].level != level) continue;
        // A level still to solve keeps its picture to itself: its tile only shakes.
        if (!tiles_[slot].solved) {
            StartSequence(Shake(*Tile[slot]));
            return;
        }
        pictureLevel_ = level;
        PictureView->SetActive(true);
        ViewAnswer->text->text = Answer(level);
        Image& image = ViewPicture->image ? *ViewPicture->image : ViewPicture->image.emplace();
        image.picture.clear();
        image.sprite.reset();
        // Captured by value and compared on arrival. If the first picture opened is request 1 and
        // is closed before it arrives, ClosePicture makes the count 2 and the late picture is
        // dropped instead of being put into the closed view.
        const std::uint64_t request = ++pictureRequest_;
        FetchPicture(level, [this, request](Result<std::shared_ptr<Texture>> picture) {
            if (request != pictureRequest_) return;
            Image& shown = *ViewPicture->image;
            if (picture) {
                // The size is read before the next line moves the texture away, which leaves the
                // pointer empty.
                const PixelRect whole{0, 0, (*picture)->width, (*picture)->height};
                shown.sprite = MakeSprite(std::move(*picture), whole);
            } else {
                services().app.Log("No picture for the gallery: " + picture.error().message);
                shown.picture = NoPicture;
            }
        });
        return;
    }
}

void Gallery::ClosePicture() {
    // Besides making a second call harmless, this guards the image access below: a layout may give
    // ViewPicture no image, and GalleryPicture creates it when a picture is opened.
    if (!pictureLevel_) return;
    pictureLevel_.reset();
    ++pictureRequest_;
    ViewPicture->image->sprite.reset();  // the whole picture is not kept once closed
    PictureView->SetActive(false);
}

void Gallery::CloseGallery() {
    engine().Destroy(element().screen());
}

Sequence Gallery::Shake(Element& tile) {
    // The last angle is 0, so the tile ends upright; five steps of 0.05 s make about a quarter of
    // a second.
    for (float degrees : {-5.0f, 5.0f, -3.0f, 3.0f, 0.0f}) {
        tile.localRotation = degrees;
        co_await WaitForSeconds{0.05f};
    }
}

}  // namespace quorp

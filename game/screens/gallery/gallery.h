#pragma once
// The gallery over the title screen: a tab per mode, the pictures of its solved levels as thumbnails
// in level order with their answers and a locked tile for each level still to solve, 30 to a page;
// a solved tile opens its picture whole with its answer. Escape and the back buttons close the
// picture, then the gallery.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/texture.h"
#include "engine/component.h"
#include "game/screens/gallery/gallery_tiles.h"

namespace quorp {

class Game;

class Gallery : public Component {
  public:
    static void Describe(Describer<Gallery>& d);

    std::array<Element*, 4> ModeTab{};      // one button per mode (argument: the mode index)
    std::array<Element*, 4> ModeTabText{};  // their labels
    Element* Heading = nullptr;
    std::vector<Element*> Tile;        // kGalleryPageTiles buttons (argument: the level shown)
    std::vector<Element*> TileThumb;   // the thumbnail of each tile
    std::vector<Element*> TileAnswer;  // the answer under it
    std::vector<Element*> TileLock;    // the lock of a level still to solve
    Element* PreviousPage = nullptr;
    Element* NextPage = nullptr;
    Element* PageText = nullptr;
    Element* PictureView = nullptr;  // the whole picture over the gallery
    Element* ViewPicture = nullptr;
    Element* ViewAnswer = nullptr;
    std::string TabOn;       // face of the open mode's tab
    std::string TabOff;      // face of the other tabs
    std::string TileFace;    // face of a solved tile
    std::string LockedFace;  // face of a locked tile
    std::string NoPicture = "streamingAssetsPath/Ui/NoPicture";

    void Awake() override;
    void Start() override;
    // Escape closes the picture, else the gallery.
    bool OnKey(const KeyPress& key) override;

    void GalleryMode(int mode);
    void GalleryPicture(int level);
    void GalleryPreviousPage();
    void GalleryNextPage();
    void ClosePicture();
    void CloseGallery();

    // What the dump shows.
    int mode() const { return mode_; }
    int page() const { return page_; }
    int pages() const;
    const std::vector<GalleryTile>& tiles() const { return tiles_; }
    // The level whose picture shows whole, if any.
    std::optional<int> pictureLevel() const { return pictureLevel_; }
    std::string Answer(int level) const;

  private:
    void ShowPage();
    void ShowTile(std::size_t slot);
    Sequence Shake(Element& tile);

    // The thumbnail of a level: the pack's own, else made from its picture.
    void FetchThumbnail(int level, std::uint64_t request);
    void MakeThumbnail(int level, std::uint64_t request);
    void PutThumbnail(int level, std::uint64_t request, const std::shared_ptr<const Texture>& thumbnail);
    // The level's picture: the mode folder's, else the one at the top of the pack.
    void FetchPicture(int level, std::function<void(Result<std::shared_ptr<Texture>>)> done);
    std::string ThumbnailKey(int level) const;

    Game* Data = nullptr;
    int mode_ = 0;
    int page_ = 0;
    std::vector<GalleryTile> tiles_;
    std::optional<int> pictureLevel_;
    // Each page shown and each picture opened counts up, so that a fetch overtaken by a newer one
    // is dropped when it arrives.
    std::uint64_t pageRequest_ = 0;
    std::uint64_t pictureRequest_ = 0;
};

}  // namespace quorp

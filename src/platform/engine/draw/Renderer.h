#pragma once

#include <vector>

#include "platform/engine/draw/Painter.h"
#include "platform/engine/draw/TextureCache.h"

namespace brisk {

class Camera;

/// Draws an engine's world and interface as they are now. It changes nothing that the game can read, so a run is the
/// same whether it is drawn or not.
class Renderer {
public:
    Renderer(Engine& engine, Surface& surface);
    void Draw();

private:
    /// A graphic, or a sorting group with all below it.
    struct Entry {
        int order;
        float depth;
        std::uint64_t serial;
        Graphic* graphic;
        Object* group;
    };

    void DrawWorld(const Camera& camera);
    void DrawTree(Object& object);
    void DrawGroup(Object& group);
    static void CollectGroup(Object& object, bool isTop, std::vector<Entry>& members);
    void DrawEntry(const Entry& entry);
    void DrawGraphic(Graphic& graphic);
    void Place(Object& object);

    Engine& engine;
    Surface& surface;
    Typesetter typesetter;
    TextureCache textures;
    Painter painter;
    Transform view;  ///< from the space being drawn to pixels
    std::vector<Entry> entries;
    std::string sceneName;  ///< of the last picture
};

}  // namespace brisk

#pragma once

namespace brisk {

class Object;
struct Hud;

/// The page that explains the castle. It starts hidden.
Object& AddHelpPanel(const Hud& hud);

}  // namespace brisk

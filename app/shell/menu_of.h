#pragma once

namespace lumora {

// One component type per menu of a kind, so that scene data and lookups tell the menus apart:
// the kind's `Menu`, made with what `InfoOf` gives for `Id`.
template <class Menu, auto Id, auto InfoOf>
class MenuOf final : public Menu {
 public:
  MenuOf() : Menu(InfoOf(Id)) {}
};

}  // namespace lumora

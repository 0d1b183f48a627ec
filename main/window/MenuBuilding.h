#pragma once
#include <span>

#include "main/window/MenuTables.h"

class QWidget;
class TVcMainMenu;
class TVcPopupMenu;
class TVcCustomMenuItemPainter;

// Fills a menu from its list. Items are TActions owned by `owner` and
// named by the list; a submenu is named by its item; a nameless item with
// no submenu is a caption that cannot be chosen. Items without a help
// context of their own take `help`.
void BuildMenu(QWidget& owner, TVcMainMenu& menu, std::span<const MenuRow> items);
void BuildMenu(QWidget& owner, TVcPopupMenu& menu, std::span<const MenuRow> items, int help);

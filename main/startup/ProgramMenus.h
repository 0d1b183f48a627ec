#pragma once

class Tf_Main;

// The program's own menu items: the Help menu (tip of the day, the home
// page, the about box), Tools > Options and File > Exit, which closes the
// window as its close box does (the settings written, the quit question).
// The help set's contents and keyword search, which no menu item offers,
// are the window's Help().Contents() and Help().Search("").
void ConnectProgramMenus(Tf_Main& window);

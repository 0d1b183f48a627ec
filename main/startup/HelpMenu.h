#pragma once

class Tf_Main;

// The Help menu (tip of the day, the home page, the about box) and Tools >
// Options. The help set's contents and keyword search, which no menu
// item offers, are the window's Help().Contents() and Help().Search("").
void ConnectHelpMenu(Tf_Main& window);

#pragma once
#include <QDialog>
#include <QKeyEvent>

class QLabel;
class TVcCustomLabel;
class TVcXPButton;

// The product's addresses: the home page as the Help menu hands it to the
// desktop (a host name) and as the about box links it (a full address),
// and the author's mailbox.
inline constexpr const char* kHomePageHost = "vexor3d.example.org";
inline constexpr const char* kHomePageAddress = "https://vexor3d.example.org/";
inline constexpr const char* kAuthorMailbox = "author@vexor3d.example.org";

// The about box "About": the program's picture (300 x 230) with the
// author's e-mail address over it, the home page's address and OK. Any
// character key closes it too. Made anew for each showing; it frees itself
// when closed.
class Tf_About : public QDialog {
 public:
  // `splash`: the borderless start-up picture, without OK.
  explicit Tf_About(QWidget* parent = nullptr, bool splash = false);

  void b_OKClick();
  void l_emailcimClick();
  void l_honlapClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* i_About;
  TVcCustomLabel* l_EmailCim;
  TVcCustomLabel* l_Honlap;
  TVcXPButton* b_OK;
};

// Help > About (mi_NevjegyClick): a new about box, shown modally.
void ShowAboutBox(QWidget* owner);
// Start-up's splash: the box without frame and OK, painted at once and
// released once the first event loop runs.
void ShowSplash();
// Help > Visit Vexor 3D Homepage (mi_HomePageClick).
void OpenHomePage();

#pragma once
// The hidden working window: the message texts of the program are the
// captions of its labels, so that they are translated with the window. Code
// that needs a message reads the caption at the moment of use.

#include "forms/form.h"

namespace zorvan {

class TFormRoboczy final : public forms::Form {
 public:
  TFormRoboczy();

  forms::Label* LabelZapytanie;
  forms::Label* LabelCzyNoweDane;
  forms::Label* LabelCzyZakonczyc;
  forms::Label* BladOdczytuPliku;
  forms::Label* BladZapisuPliku;
  forms::Label* LabelBrakPomocy;
  // A stored skin name that no look of the program has.
  forms::Label* LabelBrakKoszulki;
  forms::Label* DocPrinterName;
  forms::Label* LabelFontTahoma;
  forms::Label* LabelTytulWydrukuL;
  forms::Label* LabelTytulWydrukuU;
  forms::Label* LabelTytulWydrukuZ;
  forms::Label* LabelTytulWydrukuB;
  forms::Label* LabelTytulWydrukuM;
  forms::Label* LabelTytulWydruku2Z;
  forms::Label* Label_Blad_L;
  forms::Label* Label_Blad_U;
  forms::Label* Label_Blad_Z;
  forms::Label* Label_Blad_B;
  forms::Label* Label_Blad_M;
  forms::Label* Label_Blad_2Z;
  forms::Label* Label_Blad_Drukarki;
  forms::Label* LabelData;
  forms::Label* LabelTytulDanych;
  forms::Label* LabelTytulWynikow;
  forms::Label* LabelMaterial;
  forms::Label* LabelRura;
  forms::Label* LabelGeometria;
  forms::Label* LabelKompensator;
  forms::Label* LabelDwew;
  // Catalogue lines left out at the start (lines before the first header,
  // pipe sizes without a wall, bad material properties, and the rest of a
  // section from a line that is no entry on).
  forms::Label* LabelBlednyKatalog;
  forms::Image* ImagePrnLogo;
  forms::Image* ImagePrnOpis;
  forms::Image* ImagePrnLogotypy;
  forms::Image* ImagePrnWWW;
  forms::Image* ImagePrnL;
  forms::Image* ImagePrnU;
  forms::Image* ImagePrnZ;
  forms::Image* ImagePrnB;
  forms::Image* ImagePrnM;
  forms::Image* ImagePrn2Z;
  forms::RichEdit* REWeWy;
  forms::RichEdit* REDat;
};

// The maker's e-mail address, offered by the about box.
inline constexpr const char* MakerMailAddress = "biuro@zorvan.example";

// The about box: the program's description, version and author line. The
// author line `CopyrightVal` keeps its design text in every language.
class TAutorOkno final : public forms::Form {
 public:
  TAutorOkno();
  // The window's creation: the version line shows the program's file
  // version (platform::ProgramFileVersion, read at start-up).
  void FormCreate();

  forms::Plain* Panel1;
  forms::Image* ProgramIcon;
  forms::Label* Comments;
  forms::Label* Version;
  forms::Plain* VersionVal;
  forms::Label* CopyrightVal;
  forms::Label* LabelBiosLook;
  forms::Command* BitBtnOK;
};

// The help window: the manual and the buttons to print it and to close.
class TFormPOMOC final : public forms::Form {
 public:
  TFormPOMOC();

  forms::RichEdit* RichEdit1;
  forms::Plain* Panel1;
  forms::Command* BitBtnDrukujPomoc;
  forms::Command* BitBtnZamknijPomoc;
  forms::Plain* PrintDialog1;
};

}  // namespace zorvan

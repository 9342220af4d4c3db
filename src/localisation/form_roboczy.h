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

// The other three windows. They hold their window texts now; their
// components come with the features that use them.
class TAutorOkno final : public forms::Form {
 public:
  TAutorOkno();
};

class TFormPOMOC final : public forms::Form {
 public:
  TFormPOMOC();
};

class TFormWyborJezyka final : public forms::Form {
 public:
  TFormWyborJezyka();
};

}  // namespace zorvan

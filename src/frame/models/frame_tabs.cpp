// The L, U, Z and double-Z tabs are plane frames solved by the frame solver;
// until it is built they compute nothing after the driver's common checks.

#include "app/form_kompensacja.h"

namespace zorvan {

void TFormKompensacja::ObliczeniaKompensacjaL() {}
void TFormKompensacja::ObliczeniaKompensacjaU() {}
void TFormKompensacja::ObliczeniaKompensacjaZ() {}
void TFormKompensacja::ObliczeniaKompensacja2Z() {}

}  // namespace zorvan

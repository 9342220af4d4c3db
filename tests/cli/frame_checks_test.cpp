// The geometry checks of the four frame tabs (L, U, Z, double Z), reached by
// typing through zorvan-calc --set, each with the exact text the error label
// shows ("=" and ":" of the captions removed), and the values at the edges
// of every check: limits that pass, relations that must be strictly met, and
// the clearances against the pipe's bore.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_calc.h"

namespace zorvan::cli {
namespace {

const std::string kWorked = std::string(ZORVAN_TEST_DATA) + "/worked_example.txt";  // bore 107.1 mm

// A catalogue of one steel pipe, given as its "Dz wall DN" line.
std::string PipeCatalogue(const std::string& name, const std::string& pipe) {
  return TempFile(name, "RURY\nStal\n0.012\n210000\n120\n" + pipe + "\nKOMPENSATORY\nK\n");
}

enum Tab { L = 0, U = 1, Z = 2, ZZ = 5 };

struct Case {
  Tab tab;
  std::string catalogue;
  std::vector<std::string> sets;  // NAME=TEXT, typed in this order
  const char* error;              // nullptr: the tab computes
};

void Check(const Case& k) {
  std::vector<std::string> args = {"--catalogue", k.catalogue, "--tab", std::to_string(k.tab)};
  std::string where = "tab " + std::to_string(k.tab) + " " + k.catalogue.substr(k.catalogue.rfind('/') + 1);
  for (const auto& set : k.sets) {
    args.insert(args.end(), {"--set", set});
    where += " " + set;
  }
  const Outcome r = Calc(args);
  if (k.error) {
    EXPECT_EQ(r.status, 1) << where;
    EXPECT_NE(r.out.find(std::string("\nerror\t") + k.error + "\n"), std::string::npos)
        << where << "\nexpected: " << k.error << "\n" << r.out;
  } else {
    EXPECT_EQ(r.status, 0) << where << "\n" << r.out;
    EXPECT_EQ(r.out.find("error\t"), std::string::npos) << where << "\n" << r.out;
  }
}

// Every geometry input answers an empty box, a text that is no number, and a
// value just outside either end of its range with its own message; the
// range is checked before any relation to the other inputs.
TEST(FrameChecks, EveryInputRejectsEmptyTextNonNumbersAndValuesOutOfRange) {
  struct Input {
    Tab tab;
    const char* edit;
    const char* caption;  // as displayed
    const char* low;
    const char* below;
    const char* high;
    const char* above;
  } const inputs[] = {
      {L, "EditLkat", "β", "-1", " < 0°", "60.5", " > 60°"},
      {L, "EditLL1", "L1", "0.0999", "<0.1m", "99.001", ">99m"},
      {L, "EditLls", "ls", "0.0099", "<0.01m", "99.001", ">99m"},
      {L, "EditLL2", "L2", "0.0999", "<0.1", "99.001", ">99"},  // no unit on this one
      {L, "EditLlp", "lp", "0.0099", "<0.01m", "99.001", ">99m"},
      {U, "EditUls", "ls", "0.0099", "<0.01m", "99.001", ">99m"},
      {U, "EditUH", "H", "0.0999", "<0.1m", "99.001", ">99m"},
      {U, "EditUB", "B", "0.0999", "<0.1m", "99.001", ">99m"},
      {U, "EditUL", "L", "0.0999", "<0.1m", "99.001", ">99m"},
      {Z, "EditZls", "ls", "0.0099", "<0.01m", "99.001", ">99m"},
      {Z, "EditZH", "H", "0.0999", "<0.1m", "99.001", ">99m"},
      {Z, "EditZL", "L", "0.0999", "<0.1m", "99.001", ">99m"},
      {ZZ, "Edit2Zls", "ls", "0.0099", "<0.01m", "99.001", ">99m"},
      {ZZ, "Edit2ZH", "H", "0.0999", "<0.1m", "99.001", ">99m"},
      {ZZ, "Edit2ZB", "B", "0.0999", "<0.1m", "99.001", ">99m"},
      {ZZ, "Edit2ZL1", "L1", "0.0999", "<0.1m", "99.001", ">99m"},
      {ZZ, "Edit2ZL2", "L2", "0.0999", "<0.1m", "99.001", ">99m"},
  };
  for (const Input& in : inputs) {
    const std::string set = std::string(in.edit) + "=", caption = in.caption;
    Check({in.tab, kWorked, {set}, (caption + " ?").c_str()});
    Check({in.tab, kWorked, {set + "  \t "}, (caption + " ?").c_str()});  // blanks only: empty once trimmed
    Check({in.tab, kWorked, {set + "4m"}, (caption + " ??").c_str()});
    Check({in.tab, kWorked, {set + "1.5.2"}, (caption + " ??").c_str()});
    Check({in.tab, kWorked, {set + in.low}, (caption + in.below).c_str()});
    Check({in.tab, kWorked, {set + in.high}, (caption + in.above).c_str()});
  }
}

// The bore-clearance checks need pipes whose bore puts the limit where the
// test wants it: 6 mm lets the smallest lengths through, 125 mm makes 1.5
// and 3 bores exact binary fractions (0.1875 and 0.375 m), so that the
// limit itself can be typed.
TEST(FrameChecks, BoreClearancesHoldAtTheirLimits) {
  const std::string small = PipeCatalogue("bore6.txt", "8 1 DN5");
  const std::string bore = PipeCatalogue("bore125.txt", "135 5 DN125");
  // A bore that is no binary fraction: 581.6 mm, whose 1.5 and 3 bores come
  // out a hair above the 0.8724 and 1.7448 m typed.
  const std::string inexact = PipeCatalogue("bore5816.txt", "610 14.2 DN600");
  struct Clearance {
    Tab tab;
    const char* edit;
    const char* caption;
    bool loop;             // loop height or width: 3 bores; else 1.5 bores
    const char* at_least;  // the range's lower end on the 6 mm pipe: nullptr passes
  } const clearances[] = {
      // On the L tab the smallest ls leaves a rotation-held stretch below 0.1 m.
      {L, "EditLls", "ls", false, "ls<0.1"}, {L, "EditLlp", "lp", false, nullptr},
      {U, "EditUls", "ls", false, nullptr},  {U, "EditUH", "H", true, nullptr},
      {U, "EditUB", "B", true, nullptr},     {Z, "EditZls", "ls", false, nullptr},
      {Z, "EditZH", "H", true, nullptr},     {ZZ, "Edit2Zls", "ls", false, nullptr},
      {ZZ, "Edit2ZH", "H", true, nullptr},   {ZZ, "Edit2ZB", "B", true, nullptr},
  };
  for (const Clearance& k : clearances) {
    const std::string set = std::string(k.edit) + "=";
    const std::string message = std::string(k.caption) + (k.loop ? "<3*Dwew" : "<1.5*Dwew");
    // The worked pipe's bore is 107.1 mm: 1.5 bores 160.65 mm, 3 bores 321.3 mm.
    Check({k.tab, kWorked, {set + (k.loop ? "0.32" : "0.16")}, message.c_str()});
    Check({k.tab, bore, {set + (k.loop ? "0.3749" : "0.1874")}, message.c_str()});
    Check({k.tab, bore, {set + (k.loop ? "0.375" : "0.1875")}, nullptr});
    Check({k.tab, inexact, {set + (k.loop ? "1.7448" : "0.8724")}, nullptr});
    Check({k.tab, inexact, {set + (k.loop ? "1.7447" : "0.8723")}, message.c_str()});
    Check({k.tab, small, {set + (k.loop ? "0.1" : "0.01")}, k.at_least});
  }
}

// The ends of every range pass; where a relation to another input stops the
// calculation next, its message shows that the range let the value through.
TEST(FrameChecks, RangeEndsPass) {
  const std::string small = PipeCatalogue("bore6.txt", "8 1 DN5");
  const Case cases[] = {
      {L, kWorked, {"EditLkat=0"}, nullptr},
      {L, kWorked, {"EditLkat=60"}, nullptr},
      {L, kWorked, {"EditLL1=99"}, nullptr},
      // L1 = 0.1 at beta 0 passes its range and H = 0.1, and stops only at
      // the relation to ls.
      {L, kWorked, {"EditLkat=0", "EditLL1=0.1"}, "ls+0.1>L1"},
      // H = cos(60°) L1: 0.075 m fails with the caption of H; 0.1 m passes.
      {L, kWorked, {"EditLL1=0.15"}, "H<0.1m"},
      {L, kWorked, {"EditLL1=0.2", "EditLls=0.17"}, nullptr},
      // The rotation-held stretch of arm 1 must reach 0.1 m.
      {L, small, {"EditLls=0.05"}, "ls<0.1"},
      {L, small, {"EditLls=0.1"}, nullptr},
      // At 6 degrees the stretch, rebuilt from its cos and sin parts, comes
      // out a hair below the 0.1 m typed.
      {L, small, {"EditLls=0.1", "EditLkat=6"}, nullptr},
      {L, kWorked, {"EditLls=99"}, "ls+0.1>L1"},
      {L, kWorked, {"EditLL2=0.1"}, "lp+0.1>L2"},
      {L, kWorked, {"EditLL2=99"}, nullptr},
      {L, kWorked, {"EditLlp=99"}, "lp+0.1>L2"},
      {U, small, {"EditUB=0,1"}, nullptr},  // a decimal comma reads as well
      {U, kWorked, {"EditUH=99"}, nullptr},
      {U, kWorked, {"EditUL=99"}, nullptr},
      {Z, kWorked, {"EditZH=99"}, nullptr},
      {Z, kWorked, {"EditZL=99"}, nullptr},
      {ZZ, kWorked, {"Edit2ZH=99"}, nullptr},
      {ZZ, kWorked, {"Edit2ZL1=99"}, nullptr},
      {ZZ, kWorked, {"Edit2ZL2=99"}, nullptr},
  };
  for (const Case& k : cases) Check(k);
}

// The relations between the inputs. The L tab's ls relation and the span
// relations of U and double Z demand only 0.01 m of room although their
// messages name 0.1; the L tab's lp relation and the Z tab's span relation
// demand the 0.1 they name. "Not greater than" fails at equality.
TEST(FrameChecks, RelationsBetweenInputsAndTheRunsTheyLeave) {
  const std::string small = PipeCatalogue("bore6.txt", "8 1 DN5");
  const Case cases[] = {
      // L, ls against L1 (ls 4): 4.005 and 4.01 fail, 4.02 passes.
      {L, kWorked, {"EditLls=4", "EditLL1=4.005"}, "ls+0.1>L1"},
      {L, kWorked, {"EditLls=4", "EditLL1=4.01"}, "ls+0.1>L1"},
      {L, kWorked, {"EditLls=4", "EditLL1=4.02"}, nullptr},
      // The same relation measured along the inclined arm repeats it; it
      // can only catch an L1 one rounding step above ls + 0.01, where the
      // lengths rebuilt from cos and sin come out a rounding step short.
      {L, kWorked, {"EditLls=0.192", "EditLL1=0.20200000000000004"}, "ls+0.1>L1"},
      // L, lp against L2: the full 0.1 m.
      {L, kWorked, {"EditLlp=19.95"}, "lp+0.1>L2"},
      {L, kWorked, {"EditLL2=20.09", "EditLlp=20"}, "lp+0.1>L2"},
      {L, kWorked, {"EditLL2=20.1", "EditLlp=20"}, nullptr},
      // 1.05 + 0.1 comes out a hair above the 1.15 typed.
      {L, kWorked, {"EditLL2=1.15", "EditLlp=1.05"}, nullptr},
      {L, kWorked, {"EditLL2=1.1499", "EditLlp=1.05"}, "lp+0.1>L2"},
      // U (ls 4, B 2): L must exceed 10.01; 10.02 then leaves 0.01 m from
      // the fixed point to the rotation-held point.
      {U, kWorked, {"EditUL=10.005"}, "L<B+2*ls+0.1"},
      {U, kWorked, {"EditUL=10.01"}, "L<B+2*ls+0.1"},
      {U, kWorked, {"EditUL=10.02"}, "bb<0.1"},
      {U, kWorked, {"EditUL=0.1"}, "L<B+2*ls+0.1"},
      {U, kWorked, {"EditUls=99"}, "L<B+2*ls+0.1"},
      {U, kWorked, {"EditUB=99"}, "L<B+2*ls+0.1"},
      {U, kWorked, {"EditUL=10.3"}, nullptr},
      // (10.2 - 2) / 2 - 4 is 0.1 m, which comes out a hair below.
      {U, kWorked, {"EditUL=10.2"}, nullptr},
      {U, kWorked, {"EditUL=10.19"}, "bb<0.1"},
      // A loop on a tiny pipe with legs shorter than 0.1 m from the fixed points.
      {U, small, {"EditUls=0.04", "EditUB=0.1", "EditUL=0.2"}, "aa<0.1"},
      // Z (ls 4): L must reach 8.1; 8.05 would pass a 0.01 m margin. At
      // 8.1 and 8.15 the run to the rotation-held point (0.05, 0.075 m)
      // is too short; 8.3 leaves 0.15 m.
      {Z, kWorked, {"EditZL=8.05"}, "L>2*ls+0.1"},
      {Z, kWorked, {"EditZL=8.09"}, "L>2*ls+0.1"},
      {Z, kWorked, {"EditZL=8.1"}, "aa<0.1"},
      {Z, kWorked, {"EditZL=8.15"}, "aa<0.1"},
      {Z, kWorked, {"EditZL=8.3"}, nullptr},
      // 8.2 / 2 - 4 is 0.1 m, which comes out a hair below.
      {Z, kWorked, {"EditZL=8.2"}, nullptr},
      {Z, kWorked, {"EditZL=8.19"}, "aa<0.1"},
      {Z, kWorked, {"EditZL=0.1"}, "L>2*ls+0.1"},
      {Z, kWorked, {"EditZls=99"}, "L>2*ls+0.1"},
      // Double Z (ls 4, B 2): each span must exceed 5.01.
      {ZZ, kWorked, {"Edit2ZL1=5.005"}, "L1<B/2+ls+0.1"},
      {ZZ, kWorked, {"Edit2ZL1=5.01"}, "L1<B/2+ls+0.1"},
      {ZZ, kWorked, {"Edit2ZL1=5.05"}, "bb1<0.1"},
      // 5.1 - 1 - 4 is 0.1 m, which comes out a hair below.
      {ZZ, kWorked, {"Edit2ZL1=5.1"}, nullptr},
      {ZZ, kWorked, {"Edit2ZL1=5.09"}, "bb1<0.1"},
      {ZZ, kWorked, {"Edit2ZL1=0.1"}, "L1<B/2+ls+0.1"},
      {ZZ, kWorked, {"Edit2ZB=99"}, "L1<B/2+ls+0.1"},
      {ZZ, kWorked, {"Edit2ZL2=5.005"}, "L2<B/2+ls+0.1"},
      {ZZ, kWorked, {"Edit2ZL2=5.01"}, "L2<B/2+ls+0.1"},
      {ZZ, kWorked, {"Edit2ZL2=0.1"}, "L2<B/2+ls+0.1"},
      // The second span's far run is only kept above 0.01 m: 0.02 m computes.
      {ZZ, kWorked, {"Edit2ZL2=5.02"}, nullptr},
      {ZZ, small, {"Edit2Zls=0.05", "Edit2ZB=0.1", "Edit2ZL1=0.12"}, "aa1<0.1"},
  };
  for (const Case& k : cases) Check(k);
}

// The section checks, with pipes far beyond the shipped sizes: a pipe so
// thin that its wall area (1e-406 m2) is 0 as a double (the catalogue
// refuses a wall of 0 itself), a 2 m pipe with a 200 mm wall (1.13 m2 of
// steel), and an 8 m pipe with a
// 10 mm wall (0.25 m2 but 2.0 m4). The bores of the last two push the
// lengths up to clear 1.5 and 3 bores.
TEST(FrameChecks, SectionsOutsideTheirLimits) {
  const std::string zero = PipeCatalogue("wall0.txt", "1e-200 1e-201 DN100");
  const std::string heavy = PipeCatalogue("heavy.txt", "2000 200 DN2000");
  const std::string wide = PipeCatalogue("wide.txt", "8000 10 DN8000");
  const Case cases[] = {
      {L, zero, {}, "A<0"},
      {U, zero, {}, "A<0"},
      {Z, zero, {}, "A<0"},
      {ZZ, zero, {}, "A<0"},
      {L, heavy, {}, "A>1m2"},
      {U, heavy, {"EditUH=5", "EditUB=5"}, "A>1m2"},
      {Z, heavy, {"EditZH=5"}, "A>1m2"},
      {ZZ, heavy, {"Edit2ZH=5", "Edit2ZB=5"}, "A>1m2"},
      {L, wide, {"EditLls=12", "EditLlp=12"}, "J>1m4"},
      {U, wide, {"EditUls=12", "EditUH=24", "EditUB=24"}, "J>1m4"},
      {Z, wide, {"EditZls=12", "EditZH=24"}, "J>1m4"},
      {ZZ, wide, {"Edit2Zls=12", "Edit2ZH=24", "Edit2ZB=24"}, "J>1m4"},
  };
  for (const Case& k : cases) Check(k);
}

}  // namespace
}  // namespace zorvan::cli

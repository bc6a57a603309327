// What the version 6 data file can hold of the values the database window
// edits: one table per section, each giving the pattern and the width of a
// number field as its writer renders it and its reader reads it back, and
// the rules for the texts the file carries.
//
// The section writers and readers (ver6_sections_*.cpp) take their fields
// from these tables, and the data checks of the database window, the airway
// viewer and the calculation-parameter dialog take them as their limits
// (model/kept_value_check.h), so that what a check accepts is what a save
// keeps: a check
// refuses a value that its field cannot keep (kept_value gives nothing, or
// gives 0 for a value that is not 0) and stores the value the file gives
// back, rounded to the field's decimals, in place of the one typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvak {

// The pattern a writer renders a number with (number_format.h) and the width
// of its field. A rendering wider than the field is refused by the writer,
// and so by the reader of the field (ver6_frame.h).
struct FieldFormat {
  std::string_view pattern;
  int width;
};

// ---- The tables ---------------------------------------------------------------------

// Section 2, nodes.
namespace v6_nodes {
inline constexpr FieldFormat elev{"#####0", 8};
inline constexpr FieldFormat coordinate{"########0", 12};  // Node_EW, Node_SN
}  // namespace v6_nodes

// Section 4, airways. The resistance has three fixed decimals and up to
// seven more where the value needs them: the resistance of a short, wide
// airway or shaft lies far below 0.001, and three decimals alone would keep
// it as 0 (which no check accepts) or lose most of its digits. A resistance
// that three decimals keep is written as it always was.
namespace v6_airways {
inline constexpr FieldFormat resist{"######0.000#######", 12};
inline constexpr FieldFormat area{"##0.0", 6};
inline constexpr FieldFormat peri{"###0.0", 6};
inline constexpr FieldFormat length{"####0.0", 8};
inline constexpr FieldFormat time{"##0.0", 6};
inline constexpr FieldFormat heat{"####0.0", 8};
inline constexpr FieldFormat wet{"##0.0", 5};
inline constexpr FieldFormat fric{"#####0.000000", 14};
inline constexpr FieldFormat shape{"#0", 6};
inline constexpr FieldFormat height{"#0.0", 8};
}  // namespace v6_airways

// Section 6, intakes.
namespace v6_intakes {
inline constexpr FieldFormat node{"##0", 8};
}  // namespace v6_intakes

// Sections 8 and 11, main fans and their head-flow points; section 12,
// assist fans. Revolutions, limit flows, flows and heads share one field.
namespace v6_fans {
inline constexpr FieldFormat node{"##0", 10};
inline constexpr FieldFormat value{"####0.0", 10};
inline constexpr FieldFormat coef{"0.0000E+00", 12};
}  // namespace v6_fans

// Section 14, thermal rows: the four rock values travel with one decimal.
namespace v6_thermal {
inline constexpr FieldFormat node1{"##0", 4};
inline constexpr FieldFormat node2{"##0", 5};
inline constexpr FieldFormat conduct{"###0.0", 8};
inline constexpr FieldFormat rock_value{"###0.0", 10};  // density, specific heat, rock temperature
}  // namespace v6_thermal

// Section 15, calculation parameters, each alone on its line. The flow
// tolerance keeps up to seven decimals: with two, any tolerance below 0.005
// was written as 0.00 and a flow calculation could then never converge; its
// two fixed decimals keep the lines of the usual tolerances as they always
// were ("0.10").
namespace v6_calc_para {
inline constexpr FieldFormat tolerance{"##0.00#####", 10};
inline constexpr FieldFormat accel_coeff{"##0.00", 10};
inline constexpr FieldFormat intake_temp{"##0.00", 10};
inline constexpr FieldFormat temp_diff{"##0.00", 10};
inline constexpr FieldFormat intake_hum{"##0.0", 10};
inline constexpr FieldFormat rock_temp_datum{"##0.00", 10};
inline constexpr FieldFormat rock_temp_grad{"#0.000", 10};
inline constexpr FieldFormat rock_conduct{"##0.00", 10};
inline constexpr FieldFormat rock_diffus{"#0.00000", 10};
inline constexpr FieldFormat intake_wbt{"##0.0", 10};
inline constexpr FieldFormat month{"##0", 10};
inline constexpr FieldFormat init_press_coeff{"##0.00", 10};
inline constexpr FieldFormat datum_elev{"0.0", 10};  // a whole number of 16 bits
}  // namespace v6_calc_para

// Section 16, graphic parameters: the exaggerations of the plan and the
// sections, the camera and the zoom.
namespace v6_graphic {
inline constexpr FieldFormat view_value{"0.0", 10};
}  // namespace v6_graphic

// Section 20, CAD: each coordinate of a node's position on the schematic plan.
namespace v6_cad {
inline constexpr FieldFormat position{"###0.00000", 10};
}  // namespace v6_cad

// ---- What a field keeps -------------------------------------------------------------

// The value the file gives back when `value` is written in `field` and read
// again (the rendering of its pattern, converted strictly to single
// precision); nothing when the writer refuses it: its rendering is wider than
// the field, or it is not a finite number.
std::optional<float> kept_value(float value, FieldFormat field);

// The largest value the field keeps, and the smallest one above 0 (one unit of
// its last decimal).
float largest_kept(FieldFormat field);
float smallest_kept(FieldFormat field);
// The lowest value the field keeps: a negative value gives one of its columns
// to the sign.
float lowest_kept(FieldFormat field);

// The decimals the field keeps at most.
int kept_decimals(FieldFormat field);

// ---- Texts ----------------------------------------------------------------------------

// A text at the end of a data line (a comment, a picture name) or on a line
// of its own is kept only when it holds no line break (CR or LF): the reader
// would take what follows for the next line.
bool text_kept_on_line(std::string_view text);

// A text on a line of its own (the revision date, the mine name, the title
// lines of section 1) is kept only when, besides, it does not begin with "*",
// which marks a comment or closing line.
bool text_kept_as_line(std::string_view text);

}  // namespace zorvak

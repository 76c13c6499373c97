// Farm/Depot: the delivery depot beside the farmhouse with its two scooters, the depot's icon and
// the garden bubble; and their templates.
#include "atlas.hpp"
#include "farm.hpp"
#include "farm_kit.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace artgen::farm {

namespace {

using json = nlohmann::ordered_json;

// The atlas is built under this name and the templates refer to it by the same one, so both must
// go on using the constant.
constexpr const char* kAtlas = "Farm/Depot";
// Beside the farmhouse (object 3), in the open ground to its right.
constexpr double kDepotX = 175, kDepotY = -445;

// Strokes the current path and uses it up, as cairo_stroke does. Width, joins and caps are set on
// every call, so nothing has to be restored between calls.
void outline(cairo_t* cr, const Rgba& c, double w) {
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The fill must preserve the path, or the outline would have nothing left to stroke. The line
// comes second and covers the edge of the fill.
void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double w) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  outline(cr, line, w);
}

const Rgba kInk = hex(0x4A3020);

// A parcel with its tape, centred at (cx, cy).
void parcel(cairo_t* cr, double cx, double cy, double s, const Rgba& body) {
  // The box reaches s / 2 above cy but only 0.3 s below it, being 0.8 s tall. With s = 30 and cy =
  // 178 it runs from 163 to 187, and the tape ends at the same two heights.
  roundedRect(cr, cx - s / 2, cy - s / 2, s, s * 0.8, s * 0.08);
  fillStroke(cr, body, kInk, s * 0.06);
  cairo_move_to(cr, cx, cy - s / 2);
  cairo_line_to(cr, cx, cy + s * 0.3);
  outline(cr, hex(0xF6E3B4), s * 0.12);
}

// The depot: a timber shed with a wide open bay, a striped awning, a roof sign with a parcel and
// crates stacked by the door.
Image depot() {
  // Coordinates here are pixels with y pointing down. Later shapes cover earlier ones, so the
  // order is walls, bay, roof, awning, sign: the roof hides the top of the walls, and the awning
  // the top of the bay.
  const int w = 270, h = 230;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // Shadow on the ground.
  cairo_save(cr);
  // The circle is traced under a flattened scale and filled after the restore. Cairo keeps the
  // path as it was traced, so it stays an ellipse, 256 wide and about 56 tall, centred on the foot
  // of the walls at 208.
  cairo_translate(cr, w / 2.0, h - 22);
  cairo_scale(cr, 1, 0.22);
  circle(cr, 0, 0, 128);
  cairo_restore(cr);
  setColor(cr, hex(0x000000, 0.18));
  cairo_fill(cr);
  // Walls.
  roundedRect(cr, 28, 92, 214, 116, 6);
  setVerticalGradient(cr, 92, 208, hex(0xE9B774), hex(0xC98C4A));
  cairo_fill_preserve(cr);
  outline(cr, kInk, 4);
  // The wall is 214 wide, and 30.5 divides it into seven boards with six joints between them. The
  // bay is painted afterwards and covers the joints in the middle.
  for (int i = 1; i < 7; ++i) {
    cairo_move_to(cr, 28 + i * 30.5, 96);
    cairo_line_to(cr, 28 + i * 30.5, 204);
    outline(cr, hex(0xA86C34, 0.5), 2);
  }
  // Open bay.
  roundedRect(cr, 70, 120, 130, 88, 10);
  setVerticalGradient(cr, 120, 208, hex(0x4A2E1C), hex(0x6E4628));
  cairo_fill_preserve(cr);
  outline(cr, kInk, 4);
  parcel(cr, 102, 178, 30, hex(0xD9A35E));
  parcel(cr, 134, 184, 26, hex(0xC48A4A));
  parcel(cr, 118, 152, 24, hex(0xE3B06A));
  // Roof.
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 100);
  cairo_line_to(cr, 62, 44);
  cairo_line_to(cr, 208, 44);
  cairo_line_to(cr, 256, 100);
  cairo_close_path(cr);
  setVerticalGradient(cr, 44, 100, hex(0xE4574A), hex(0xB23A30));
  cairo_fill_preserve(cr);
  outline(cr, kInk, 4);
  // The seams are 32 apart at the top and 35 at the bottom, so they spread with the slope of the
  // roof. They stop just inside its outline.
  for (int i = 1; i < 6; ++i) {
    cairo_move_to(cr, 40 + i * 32, 48);
    cairo_line_to(cr, 30 + i * 35, 98);
    outline(cr, hex(0x8E2A22, 0.45), 2.5);
  }
  // Awning over the bay.
  for (int i = 0; i < 6; ++i) {
    // Six strips of 23.7 run from 64 to 206.2 and so overhang the bay, which lies between 70 and
    // 200.
    const double x = 64 + i * 23.7;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 108);
    cairo_line_to(cr, x + 23.7, 108);
    cairo_line_to(cr, x + 23.7, 124);
    // The radius is half a strip, so the arc starts exactly where the last line ended. With y
    // down, 0 to pi passes through the bottom and gives the hanging scallop.
    cairo_arc(cr, x + 11.85, 124, 11.85, 0, M_PI);
    cairo_close_path(cr);
    setColor(cr, i % 2 ? hex(0xFFFFFF) : hex(0x3E8FD0));
    cairo_fill_preserve(cr);
    outline(cr, kInk, 2.5);
  }
  // Roof sign with a parcel on wings.
  roundedRect(cr, 92, 8, 86, 50, 10);
  setVerticalGradient(cr, 8, 58, hex(0xFFF4D6), hex(0xF2D89E));
  cairo_fill_preserve(cr);
  outline(cr, kInk, 4);
  parcel(cr, 135, 36, 26, hex(0xD9A35E));
  // Both wings come from the same numbers, mirrored about x = 135, the middle of the sign. They
  // begin 15 from it, just clear of the parcel, which is 13 wide on each side.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 135 + side * 15, 30);
    cairo_curve_to(cr, 135 + side * 30, 16, 135 + side * 38, 22, 135 + side * 36, 30);
    cairo_curve_to(cr, 135 + side * 30, 34, 135 + side * 22, 36, 135 + side * 15, 36);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xFFFFFF), kInk, 2);
  }
  // Crates by the door.
  roundedRect(cr, 210, 168, 38, 38, 4);
  fillStroke(cr, hex(0xB8844A), kInk, 3);
  cairo_move_to(cr, 212, 170);
  cairo_line_to(cr, 246, 204);
  cairo_move_to(cr, 246, 170);
  cairo_line_to(cr, 212, 204);
  outline(cr, hex(0x7A5028), 2.5);
  roundedRect(cr, 20, 178, 34, 28, 4);
  fillStroke(cr, hex(0x9CC85A), kInk, 3);
  return img;
}

// A delivery scooter facing left with a box on its rack; `body` is its paint.
Image scooter(const Rgba& body, const Rgba& box) {
  // Used for both scooter sprites and once more inside the depot's icon, so a change in size also
  // affects how the scooter fits the badge there.
  const int w = 112, h = 92;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_save(cr);
  // The shadow's centre is at y = 84, next to the lowest point of the tyres: 70 plus a radius of
  // 15.
  cairo_translate(cr, w / 2.0, h - 8);
  cairo_scale(cr, 1, 0.2);
  circle(cr, 0, 0, 48);
  cairo_restore(cr);
  setColor(cr, hex(0x000000, 0.2));
  cairo_fill(cr);
  // The wheels are painted before the body so that its deck covers their tops.
  for (double x : {24.0, 86.0}) {
    circle(cr, x, 70, 15);
    fillStroke(cr, hex(0x2E2A28), kInk, 3);
    circle(cr, x, 70, 6);
    setColor(cr, hex(0xCFCFCF));
    cairo_fill(cr);
  }
  // Body: a low deck and a curved front shield.
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 62);
  cairo_curve_to(cr, 20, 40, 30, 22, 40, 18);
  cairo_line_to(cr, 46, 20);
  cairo_curve_to(cr, 40, 34, 40, 48, 48, 56);
  cairo_line_to(cr, 90, 56);
  cairo_curve_to(cr, 100, 56, 104, 62, 100, 68);
  cairo_line_to(cr, 30, 70);
  cairo_close_path(cr);
  fillStroke(cr, body, kInk, 3);
  // Handlebar and lamp.
  cairo_move_to(cr, 40, 18);
  cairo_line_to(cr, 30, 10);
  outline(cr, kInk, 4);
  circle(cr, 28, 24, 5);
  fillStroke(cr, hex(0xFFF2A0), kInk, 2);
  // Seat and box.
  roundedRect(cr, 58, 44, 26, 10, 5);
  fillStroke(cr, hex(0x3A2A22), kInk, 2);
  // The box is drawn after the seat and overlaps its right end, so it looks mounted behind the
  // rider. The pale stripe at 89 marks its middle, 72 plus half of 34.
  roundedRect(cr, 72, 14, 34, 32, 5);
  fillStroke(cr, box, kInk, 3);
  cairo_move_to(cr, 89, 16);
  cairo_line_to(cr, 89, 44);
  outline(cr, hex(0xFFFFFF, 0.7), 4);
  return img;
}

// The depot's button: a round badge with the scooter and a parcel.
Image depotIcon() {
  const int s = 132;
  Image img(s, s);
  cairo_t* cr = img.cr();
  circle(cr, s / 2.0, s / 2.0 + 3, 60);
  setColor(cr, hex(0x000000, 0.25));
  cairo_fill(cr);
  circle(cr, s / 2.0, s / 2.0, 60);
  setVerticalGradient(cr, 6, s - 6, hex(0x6CC2F0), hex(0x2C7CC0));
  cairo_fill_preserve(cr);
  outline(cr, hex(0xFFFFFF), 6);
  // The white ring spans 57 to 63 from the centre, and this dark one 61.5 to 64.5, covering its
  // outer edge. That leaves 1.5 pixels to the border of the 132 pixel image, so a larger ring
  // would soon be cut off.
  circle(cr, s / 2.0, s / 2.0, 63);
  outline(cr, kInk, 3);
  Image bike = scooter(hex(0xE4574A), hex(0xD9A35E));
  cairo_save(cr);
  cairo_translate(cr, 14, 24);
  cairo_scale(cr, 0.92, 0.92);
  // The source is set after the translate and scale because cairo ties it to the transform in
  // force at that moment. At 0.92 the scooter spans about 14 to 117 across, which is close to
  // centred.
  cairo_set_source_surface(cr, bike.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  return img;
}

// The garden bubble: a white speech bubble holding a carrot and a leafy sprout.
Image gardenBubble() {
  const int w = 124, h = 140;
  Image img(w, h);
  cairo_t* cr = img.cr();
  const double cx = w / 2.0, cy = 58, r = 54;
  // The arc runs over the top from 0.62 pi to 2.38 pi and leaves about 43 degrees open at the
  // bottom. The line to the tip and the closing line turn that gap into the tail. The tip is at
  // 134, and the shadow copy, 4 lower, ends at 138 and still fits the height of 140.
  const auto shape = [&](double dy) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + dy, r, M_PI * 0.62, M_PI * 2.38);
    cairo_line_to(cr, cx, h - 6 + dy);
    cairo_close_path(cr);
  };
  shape(4);
  setColor(cr, hex(0x000000, 0.22));
  cairo_fill(cr);
  shape(0);
  setVerticalGradient(cr, cy - r, cy + r, hex(0xFFFFFF), hex(0xE8F4E0));
  cairo_fill_preserve(cr);
  outline(cr, hex(0x4E7A32), 4);
  // Carrot.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 22, cy - 10);
  cairo_curve_to(cr, cx - 4, cy - 20, cx + 10, cy - 8, cx + 8, cy);
  cairo_line_to(cr, cx - 26, cy + 30);
  cairo_close_path(cr);
  fillStroke(cr, hex(0xF08A2A), kInk, 3);
  // Each value slides the same short line down and to the right along the root. For 0.3 it goes
  // from (cx - 14, cy - 2) to (cx - 4, cy - 8).
  for (double t : {0.3, 0.55}) {
    cairo_move_to(cr, cx - 20 + 20 * t, cy - 8 + 20 * t);
    cairo_line_to(cr, cx - 10 + 20 * t, cy - 14 + 20 * t);
    outline(cr, hex(0xB85E14), 2);
  }
  // The three leaves share the same base points and differ in their control points, which move
  // right by 6 each time to fan them out. They come after the root and cover its top.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 2, cy - 12);
    cairo_curve_to(cr, cx + 4 + i * 6, cy - 34 + i * 4, cx + 14 + i * 6, cy - 30 + i * 6, cx + 6, cy - 10);
    cairo_close_path(cr);
    fillStroke(cr, hex(0x6CBF3A), kInk, 2);
  }
  // Sprout.
  cairo_move_to(cr, cx + 22, cy + 30);
  cairo_line_to(cr, cx + 22, cy + 6);
  outline(cr, hex(0x4E7A32), 4);
  // The two leaves mirror each other about the stem at cx + 22 and are painted after it, so they
  // hide its upper end.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 22, cy + 8);
    cairo_curve_to(cr, cx + 22 + side * 18, cy - 6, cx + 22 + side * 24, cy + 6, cx + 22, cy + 12);
    cairo_close_path(cr);
    fillStroke(cr, hex(0x8ED45A), kInk, 2);
  }
  return img;
}

// Pixels are turned into scene units with kPx, the same scale the atlas is built with, and rounded
// to two decimals: a ratio of 37.3333 is written as 37.33.
json mapRenderer(const Sprite& s, int order) {
  return {{"type", "SpriteRenderer"},
          {"atlas", kAtlas},
          {"sprite", s.name},
          {"drawMode", "Sliced"},
          {"size", {std::round(s.image.width() / kPx * 100) / 100, std::round(s.image.height() / kPx * 100) / 100}},
          {"sortingOrder", order}};
}

// The sprite sits on a child named body, while the position and the Animation stay on the outer
// node. Sorting order 2 places the scooter over the building, which uses 0.
json bike(const std::string& name, const Sprite& s, double x, double y, const json& clips) {
  return {{"name", name},
          {"position", {x, y, 0}},
          {"components", {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", clips}}}},
          {"children", {{{"name", "body"}, {"components", {mapRenderer(s, 2)}}}}}};
}

// The target folder must already exist, since opening the stream does not create it. A failed open
// leaves the stream in a failed state, so the one check after writing catches that too. Binary
// mode keeps the line end the same on every platform, and the ordered json type writes keys in the
// order given in the code.
void save(const std::filesystem::path& file, const json& j) {
  std::ofstream out(file, std::ios::binary);
  out << j.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// The steps depend on each other: sprites are added first, the atlas is written, the Farms folder
// is made, and only then are the templates saved into it. Sprite names recur as plain text in the
// templates, so renaming one here means changing it there.
void writeFarmDepot(const std::filesystem::path& root) {
  Atlas atlas(kAtlas, kPx);
  atlas.add("farm_depot", depot());
  atlas.add("farm_bike_quinn", scooter(hex(0xE4574A), hex(0xD9A35E)));
  atlas.add("farm_bike_rider", scooter(hex(0x3E8FD0), hex(0xF2C94C)));
  atlas.add("farm_depot_icon", depotIcon());
  atlas.add("farm_garden_bubble", gardenBubble());
  atlas.write(root);
  // Does nothing if the folder is already there, so the tool can be run again over its own output.
  std::filesystem::create_directories(root / "Farms");

  // The result of find is dereferenced at once, here and for the two scooters below, so each name
  // looked up has to be one added above.
  const Sprite& house = *atlas.find("farm_depot");
  // The size in scene units drives both the collider and the art. Both are raised by the rounded
  // value of hh / 2 - 8, so they stay aligned if the picture changes size.
  const double hw = house.image.width() / kPx, hh = house.image.height() / kPx;
  // The json library turns a braced list into an object when every element is a pair that starts
  // with a string, and into an array otherwise. Plain strings like these therefore become an
  // array.
  const json quinnClips = {"obj_00_delivery_idle_quinn", "anim_in_farmobject_bike", "anim_touchobject_object_bike",
                           "obj_00_delivery_action_quinn", "obj_00_delivery_in_quinn"};
  const json riderClips = {"obj_00_delivery_idle_common", "anim_in_farmobject_bike", "anim_touchobject_object_bike",
                           "obj_00_delivery_action_common", "obj_00_delivery_in_common"};
  // "Root" is the depot's base point: the building stands on it, the scooters park in front.
  const json building = {
      {"name", "obj_00_delivery"},
      {"position", {kDepotX, kDepotY, 0}},
      {"children",
       {{{"name", "Root"},
         {"components",
          {{{"type", "SortingGroup"}},
           {{"type", "AgDeliveryBike"}},
           {{"type", "BoxCollider2D"}, {"size", {std::round(hw), std::round(hh)}}, {"offset", {0, std::round(hh / 2 - 8)}}}}},
         {"children",
          {{{"name", "art"}, {"position", {0, std::round(hh / 2 - 8), 0}}, {"components", {mapRenderer(house, 0)}}},
           bike("obj_farm_bike_01", *atlas.find("farm_bike_quinn"), -48, -6, quinnClips),
           bike("obj_farm_bike_02", *atlas.find("farm_bike_rider"), 40, -12, riderClips)}}}}}};
  save(root / "Farms" / "obj_00_delivery.json", building);

  // The icon keeps its place on screen, under the lobby's right-hand buttons.
  const json icon = {
      {"name", "AgDelivery"},
      {"layer", "UI"},
      {"position", {237, -20, 0}},
      {"components", {{{"type", "AgDelivery"}}}},
      {"children",
       {{{"name", "icon"},
         {"layer", "UI"},
         {"active", false},
         {"components",
          {{{"type", "UISprite"}, {"atlas", kAtlas}, {"sprite", "farm_depot_icon"}, {"width", 112}, {"height", 112},
            {"depth", 40}, {"collider", true}},
           {{"type", "UIButtonEvent"}}}},
         {"children",
          {{{"name", "label"},
            {"layer", "UI"},
            {"position", {0, -58, 0}},
            {"components",
             {{{"type", "UILabel"}, {"font", "ui_font_bold"}, {"fontSize", 20}, {"width", 150}, {"height", 28},
               {"overflow", "ShrinkContent"}, {"color", "#ffffff"}, {"effect", "Outline"}, {"effectColor", "#3a2410"},
               {"alignment", "Center"}, {"depth", 41}},
              {{"type", "UILocaleText"}, {"findKey", "cloverdale_delivery"}}}}}}}}}}};
  // The icon node is written inactive, so it stays hidden until something switches it on. Its
  // label has depth 41 against the icon's 40 and so lies above it. The sprite is square, and equal
  // width and height keep it undistorted.
  save(root / "Farms" / "AgDelivery.json", icon);

  const json bubble = {
      {"name", "AgFarmingBubble"},
      {"layer", "UI"},
      {"components", {{{"type", "AgFarmingBubble"}}}},
      {"children",
       {{{"name", "bubble"},
         {"layer", "UI"},
         {"active", false},
         {"components", {{{"type", "Animation"}, {"playAutomatically", true}, {"wrapMode", "Loop"}, {"clip", "FarmIdleFloat"}}}},
         {"children",
          {{{"name", "art"},
            {"layer", "UI"},
            {"position", {0, 50, 0}},
            {"components",
             {{{"type", "UISprite"}, {"atlas", kAtlas}, {"sprite", "farm_garden_bubble"}, {"width", 84}, {"height", 95},
               {"depth", 30}, {"collider", true}},
              {{"type", "UIButtonEvent"}}}}}}}}}}};
  // The bubble also starts inactive. Its 84 by 95 display size keeps the proportions of the 124 by
  // 140 picture, so a change to one calls for a change to the other. The animation sits on the
  // parent and the offset of 50 on the art child.
  save(root / "Farms" / "AgFarmingBubble.json", bubble);
}

}  // namespace artgen::farm

/*
 * Checks the template store against the generator of uniform templates. A default store must carry
 * every id in UNIFORM_TEMPLATE_IDS as exactly the generated bitmap, and generated bitmaps must
 * have fixed sizes and pixel colours. A store built from embedded files must key each file by the
 * number in its name, report truncated or absent templates through problem(), and accept later
 * add() calls.
 */
#include "core/screen/template_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/image/cx_image.h"
#include "core/screen/uniform_templates.h"

namespace vantro {
namespace {

TEST(TemplateStoreTest, CarriedUniformTemplatesAreTheGeneratedOnes) {
  TemplateStore store;
  for (const int id : UNIFORM_TEMPLATE_IDS) {
    SCOPED_TRACE(id);
    const Bitmap* carried = store.find(id);
    // problem(id) is streamed so that a failed lookup shows the store's own reason for lacking the
    // template.
    ASSERT_NE(carried, nullptr) << store.problem(id);
    EXPECT_EQ(*carried, makeUniformTemplate(id));
    EXPECT_EQ(store.problem(id), "");
  }
}

TEST(TemplateStoreTest, UniformTemplatesHaveTheirBands) {
  struct Probe {
    int id, x, y;
    std::uint32_t colour;
  };
  const std::vector<Probe> probes = {
      {174, 1, 24, rgb(255, 150, 0)},  {174, 2, 0, rgb(228, 191, 0)},
      {174, 5, 24, rgb(228, 191, 0)},  {197, 2, 0, rgb(241, 219, 72)},
      {197, 3, 0, rgb(242, 225, 78)},  {197, 2, 1, rgb(242, 225, 78)},
      {201, 6, 24, rgb(254, 226, 2)},  {996, 0, 0, rgb(255, 150, 0)},
      {997, 5, 12, rgb(242, 225, 78)}, {998, 1, 22, rgb(238, 145, 12)},
      {998, 2, 0, rgb(250, 221, 2)},   {998, 6, 22, rgb(231, 195, 0)},
      {998, 4, 11, rgb(241, 208, 1)},  // halfway: 240.5, 208, 1 with halves rounded up
  };
  // Each id is paired with its expected width and height; 998 is the only one shorter than 25
  // rows.
  const std::vector<std::pair<int, std::pair<int, int>>> sizes = {{174, {6, 25}}, {197, {7, 25}},
                                                                  {201, {7, 25}}, {996, {7, 25}},
                                                                  {997, {6, 25}}, {998, {7, 23}}};
  for (const auto& [id, size] : sizes) {
    const Bitmap b = makeUniformTemplate(id);
    EXPECT_EQ(b.width(), size.first) << id;
    EXPECT_EQ(b.height(), size.second) << id;
  }
  for (const Probe& p : probes)
    EXPECT_EQ(makeUniformTemplate(p.id).pixel(p.x, p.y), p.colour)
        << p.id << " at " << p.x << ", " << p.y;
  // Two different ids generate the same bitmap, and 157 yields an empty one.
  EXPECT_EQ(makeUniformTemplate(201), makeUniformTemplate(996));
  EXPECT_TRUE(makeUniformTemplate(157).empty());
  // Each yellow row of 998 is one colour, and the shade never brightens going down.
  const Bitmap shaded = makeUniformTemplate(998);
  for (int y = 1; y < 23; ++y) {
    EXPECT_EQ(shaded.pixel(2, y), shaded.pixel(6, y));
    // Each row is compared with the row above at column 2 only, since column 6 was just shown to
    // equal it.
    EXPECT_LE(redOf(shaded.pixel(2, y)), redOf(shaded.pixel(2, y - 1)));
    EXPECT_LE(greenOf(shaded.pixel(2, y)), greenOf(shaded.pixel(2, y - 1)));
  }
}

TEST(TemplateStoreTest, MissingAndDamagedTemplatesAreReported) {
  CxImage image;
  image.createFromBitmap(makeUniformTemplate(174));
  const std::vector<std::uint8_t> good = image.encodeBmp();
  // The first 60 bytes of a valid BMP, which the store must refuse rather than decode.
  const std::vector<std::uint8_t> cut(good.begin(), good.begin() + 60);
  // 7.bmp and 8.bmp are read as ids 7 and 8; the checks below only look at ids 7, 8 and 9.
  const EmbeddedFile files[] = {{"7.bmp", good.data(), good.size()},
                                {"8.bmp", cut.data(), cut.size()},
                                {"readme.txt", good.data(), good.size()}};
  TemplateStore store(files);
  EXPECT_TRUE(store.has(7));
  EXPECT_EQ(*store.find(7), makeUniformTemplate(174));
  EXPECT_EQ(store.find(8), nullptr);
  EXPECT_NE(store.problem(8).find("8.bmp"), std::string::npos);
  EXPECT_NE(store.problem(8).find("truncated"), std::string::npos);
  EXPECT_FALSE(store.has(9));
  EXPECT_EQ(store.problem(9), "no template 9");

  // add() fills an absent id, after which its problem text is empty.
  store.add(9, makeUniformTemplate(998));
  EXPECT_TRUE(store.has(9));
  EXPECT_EQ(store.problem(9), "");
}

}  // namespace
}  // namespace vantro

// Text layout cost: a warm atlas (the every-frame case for changing text) and the
// first layout of an engine, which rasterises every glyph.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/TextEngine.h"
#include "engine/text/Utf8.h"

namespace {

// About 1,000 glyphs of mixed Latin and CJK mission text.
std::string ThousandGlyphs() {
  // One paragraph is 109 code points. Nine make 981, still under the limit, so the loop stops at
  // ten with 1090. It counts decoded characters because each CJK one takes three bytes.
  const std::string para =
      "Hold the northern ridge until the convoy is through. 守住北岭，直到车队通过。"
      "Reinforcements arrive at dawn. 援軍は夜明けに到着する。\n";
  std::string s;
  while (engine::DecodeUtf8(s).size() < 1000) s += para;
  return s;
}

void BM_TextLayoutWarm1000Glyphs(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::TextEngine text;
  const std::string s = ThousandGlyphs();
  engine::TextStyle style;
  style.fontSize = 20;
  // This untimed layout puts the glyphs in the atlas, so the loop measures layout alone.
  text.Layout(s, style, {640, 2000});
  std::size_t quads = 0;
  for (auto _ : state) {
    engine::TextLayoutResult r = text.Layout(s, style, {640, 2000});
    quads = r.quads.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["quads"] = static_cast<double>(quads);
  // Items are code points, so the reported rate is characters laid out per second, whatever their
  // byte length.
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(engine::DecodeUtf8(s).size()));
}
BENCHMARK(BM_TextLayoutWarm1000Glyphs);

void BM_TextLayoutWarmBestFit(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::TextEngine text;
  // substr counts bytes, so 300 is a little under two paragraphs and far fewer than 300 glyphs.
  const std::string s = ThousandGlyphs().substr(0, 300);
  engine::TextStyle style;
  style.bestFit = true;
  text.Layout(s, style, {400, 200});
  for (auto _ : state) benchmark::DoNotOptimize(text.Layout(s, style, {400, 200}));
}
BENCHMARK(BM_TextLayoutWarmBestFit);

void BM_TextLayoutColdFirst(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  const std::string s = ThousandGlyphs();
  engine::TextStyle style;
  style.fontSize = 20;
  for (auto _ : state) {
    state.PauseTiming();
    // Every pass needs a new engine, since a used one already holds its glyphs. Building and
    // destroying it happen with the clock stopped, which leaves just the first Layout in the
    // timing.
    auto text = std::make_unique<engine::TextEngine>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(text->Layout(s, style, {640, 2000}));
    state.PauseTiming();
    text.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TextLayoutColdFirst)->Unit(benchmark::kMillisecond);

void BM_TextEngineStartup(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  for (auto _ : state) {
    // The engine is a local of the loop body, so its destruction is timed along with its
    // construction.
    engine::TextEngine text;
    benchmark::DoNotOptimize(text.Ready());
  }
}
BENCHMARK(BM_TextEngineStartup)->Unit(benchmark::kMillisecond);

}  // namespace

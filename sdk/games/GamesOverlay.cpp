/*
 * Builds the leaderboard screen out of engine objects and fills it in later. Make creates the
 * panels with a loading note; ShowBoards or ShowFailure then replaces that note, and either may be
 * called again on the same screen. No pointers to the parts are kept: they are found by object
 * name, so the names given in Make and AddRow must match those the other functions look up.
 */
#include "sdk/games/GamesOverlay.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/res/ContentBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace sdk {
namespace {

using engine::GameObject;

constexpr glm::vec2 kMid{0.5f, 0.5f};
constexpr glm::vec4 kBoardText{0.92f, 0.93f, 0.95f, 1};
constexpr glm::vec4 kSelfText{1.0f, 0.85f, 0.35f, 1};
constexpr float kRowStep = 21.0f;

// Where the two anchors differ on an axis, size is added to the parent's extent on that axis;
// where they are equal, it is the size itself.
GameObject* BoardChild(GameObject* parent, const std::string& name, glm::vec2 anchorMin,
                       glm::vec2 anchorMax, glm::vec2 pos, glm::vec2 size) {
  GameObject* g = GameObject::Create(name, parent->transform());
  auto& r = g->transform()->rect;
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return g;
}

void BoardFill(GameObject* g, glm::vec4 color) { g->AddComponent<engine::Image>()->color = color; }

engine::Text* BoardLabel(GameObject* g, const std::string& text, int fontSize, glm::vec4 color,
                         engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  auto* t = g->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = align;
  // A label must not catch the pointer, or the text on the close button would take the click meant
  // for the button beneath it.
  t->raycastTarget = false;
  return t;
}

// Panel names count from 1 and indexes from 0, so index 0 finds Board_1.
GameObject* BoardPanel(GameObject* overlay, int index) {
  return engine::FindDeepChild(overlay, "Board_" + std::to_string(index + 1));
}

void SetBoardTitle(GameObject* panel, const std::string& title) {
  if (GameObject* t = engine::FindDeepChild(panel, "Text_Title"))
    if (auto* text = t->GetComponent<engine::Text>()) text->text = title;
}

// The note under the title: loading, empty, failed; "" hides it.
void SetBoardNote(GameObject* panel, const std::string& note) {
  GameObject* g = engine::FindDeepChild(panel, "Text_Note");
  if (!g) return;
  if (auto* text = g->GetComponent<engine::Text>()) text->text = note;
  g->SetActive(!note.empty());
}

void AddRow(GameObject* panel, std::size_t index, const GamesOverlay::Row& row) {
  // Rows step down from 78 below the panel's top: index 0 gives -78, index 1 gives -99 and index 9
  // gives -267. A row is 20 high, which leaves a gap of 1.
  const float y = -78.0f - kRowStep * static_cast<float>(index);
  GameObject* g = BoardChild(panel, "Row_" + std::to_string(index + 1), {0.5f, 1}, {0.5f, 1},
                             {0, y}, {580, kRowStep - 1});
  BoardFill(g, row.self ? glm::vec4{0.32f, 0.26f, 0.1f, 1} : glm::vec4{0.18f, 0.2f, 0.25f, 1});
  const glm::vec4 color = row.self ? kSelfText : kBoardText;
  BoardLabel(BoardChild(g, "Text_Rank", {0, 0}, {0, 1}, {35, 0}, {60, 0}), std::to_string(row.rank),
             16, color);
  // Stretched across the row less 160, so a 580 wide row gives the name 420.
  BoardLabel(BoardChild(g, "Text_Name", {0, 0}, {1, 1}, {0, 0}, {-160, 0}), row.name, 16, color,
             engine::TextAlign::MiddleLeft);
  BoardLabel(BoardChild(g, "Text_Value", {1, 0}, {1, 1}, {-60, 0}, {110, 0}),
             std::to_string(row.value), 16, color, engine::TextAlign::MiddleRight);
}

// Stops at the first missing number, which works because AddRow numbers the rows from 1 without
// gaps.
void ClearRows(GameObject* panel) {
  for (int i = 1;; ++i) {
    GameObject* row = engine::FindDeepChild(panel, "Row_" + std::to_string(i));
    if (!row) break;
    engine::Destroy(row);
    row->SetActive(false);  // gone from finds at once, freed at the end of the frame
    // The old object lives on until the frame ends, so it gives up its name; a search for Row_1
    // must find the new row that ShowBoards may add straight after this.
    row->SetName("Row_gone");
  }
}

}  // namespace

GameObject* GamesOverlay::Make(std::function<void()> onClose) {
  GameObject* root = GameObject::Create(kName);
  root->AddComponent<engine::CanvasScaler>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kOrder;
  canvas->Fit(engine::Canvas::ScreenWidth(), engine::Canvas::ScreenHeight());
  engine::DontDestroyOnLoad(root);
  // The back takes every click: the game underneath is out of reach while the screen is up.
  BoardFill(BoardChild(root, "Image_Back", {0, 0}, {1, 1}, {0, 0}, {0, 0}),
            {0.04f, 0.05f, 0.08f, 0.97f});
  BoardLabel(BoardChild(root, "Text_Heading", {0.5f, 1}, {0.5f, 1}, {0, -45}, {900, 60}),
             "Leaderboards", 42, {1, 1, 1, 1});
  for (int i = 0; i < kBoards; ++i) {
    // The panels' centres are 640 apart and each is 620 wide, so 20 stays free between them.
    GameObject* panel = BoardChild(root, "Board_" + std::to_string(i + 1), kMid, kMid,
                                   {i == 0 ? -320.0f : 320.0f, -40}, {620, 620});
    BoardFill(panel, {0.12f, 0.14f, 0.18f, 1});
    BoardLabel(BoardChild(panel, "Text_Title", {0.5f, 1}, {0.5f, 1}, {0, -30}, {580, 44}), "", 26,
               {1, 1, 1, 1});
    BoardLabel(BoardChild(panel, "Text_Note", kMid, kMid, {0, 0}, {580, 60}), "Loading...", 24,
               {0.75f, 0.77f, 0.8f, 1});
  }
  GameObject* close = BoardChild(root, "Button_Close", {1, 1}, {1, 1}, {-60, -60}, {80, 80});
  BoardFill(close, {0.2f, 0.2f, 0.22f, 0.9f});
  // The button keeps onClose as long as the screen lives, so whatever it captured must outlive the
  // screen.
  close->AddComponent<engine::Button>()->onClick.Add(std::move(onClose));
  BoardLabel(BoardChild(close, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "X", 40, {1, 1, 1, 1});
  return root;
}

// Old rows go first in each panel, so a repeated call replaces the content rather than adding to
// it. A null overlay is accepted because an answer can arrive after the screen has gone.
void GamesOverlay::ShowBoards(GameObject* overlay, const std::vector<Board>& boards) {
  if (!overlay) return;
  for (int i = 0; i < kBoards; ++i) {
    GameObject* panel = BoardPanel(overlay, i);
    if (!panel) continue;
    ClearRows(panel);
    // With one board in the list, the second panel loses its title and gets a note instead of
    // staying on the loading text.
    if (static_cast<std::size_t>(i) >= boards.size()) {
      SetBoardTitle(panel, "");
      SetBoardNote(panel, "No other leaderboard");
      continue;
    }
    const Board& board = boards[static_cast<std::size_t>(i)];
    SetBoardTitle(panel, board.id);
    SetBoardNote(panel, board.rows.empty() ? "No scores yet" : "");
    for (std::size_t r = 0; r < board.rows.size(); ++r) AddRow(panel, r, board.rows[r]);
  }
}

// Puts the same text in both panels and removes their rows; titles set by an earlier ShowBoards
// stay.
void GamesOverlay::ShowFailure(GameObject* overlay, const std::string& text) {
  if (!overlay) return;
  for (int i = 0; i < kBoards; ++i) {
    if (GameObject* panel = BoardPanel(overlay, i)) {
      ClearRows(panel);
      SetBoardNote(panel, text);
    }
  }
}

}  // namespace sdk

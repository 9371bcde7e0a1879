#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace lumora {

class ParentSet;
class WebSocketsManager;

// Replays the texts that arrive from the other device: state texts are logged, set texts open
// a set through its category menu, and every other text is looked up whole in one table of
// rows (screen commands, set commands, answers) and then tested against the coordinate
// prefixes of the line-drawing classes. Rows are written in code by the class and handler they
// call; nothing is ever found by a received name.
class MessageReceiver {
 public:
  using Action = std::function<void(WebSocketsManager&)>;
  using AnswerHandler = std::function<void(ParentSet&)>;
  using PointHandler = std::function<void(ParentSet&, engine::Vec2)>;

  struct CoordinatePrefix {
    std::string action;  // "Line1Start": the prefix is "_Playing:<class>_<action>:"
    PointHandler handler;
  };
  // The coordinate prefixes of one activity class, tested in order.
  struct CoordinateGroup {
    std::string className;
    std::vector<CoordinatePrefix> prefixes;
  };

  // The receiver with the screen and set commands, and the rows every family registered so far
  // has added (mirror::AddReplayRows).
  static MessageReceiver& Instance();

  // The receiver's steps for one text, in order.
  void Receive(WebSocketsManager& manager, const std::string& text);

  // Adds a row for one whole text; a text that already has a row is a programming error.
  void AddRow(std::string text, Action action);
  // Adds the row "_Playing:<className>_<action>", which calls the handler on the running
  // controller of exactly that class and does nothing while another runs.
  void AddAnswer(const std::string& className, const std::string& action, AnswerHandler handler);
  // Adds the coordinate prefixes of one class, after the groups already added.
  void AddCoordinateGroup(CoordinateGroup group);

  bool HasRow(const std::string& text) const { return rows_.count(text) != 0; }
  std::size_t rowCount() const { return rows_.size(); }

  // The class and handler of every answer row, in the order they were added.
  struct AnswerRow {
    std::string className;
    std::string action;
  };
  const std::vector<AnswerRow>& answerRows() const { return answers_; }
  const std::vector<CoordinateGroup>& coordinateGroups() const { return groups_; }

  // The category menu (0 to 10, in the order of WebSocketsManager's menu fields) whose range
  // holds the set ID, or -1.
  static int MenuOfSet(int setId);

 private:
  MessageReceiver();
  void AddScreenCommands();
  void ReceiveSetId(WebSocketsManager& manager, const std::string& text);
  void ReceiveCoordinates(const std::string& text);

  std::unordered_map<std::string, Action> rows_;
  std::vector<AnswerRow> answers_;
  std::vector<CoordinateGroup> groups_;
  std::vector<std::vector<std::string>> groupPrefixes_;  // the whole prefixes of each group
};

}  // namespace lumora

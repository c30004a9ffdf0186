// What controls, the lobby link and the game session tell the interface: records that
// wait in the window manager's queue until the interface drains it once per frame.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

// The kinds the library's own controls and its neighbours post.
enum UI_EVENT_KIND : int32_t {
  UIEVENT_OPEN_WINDOW = 1,     // a window's hot key, the session: code = window id
  UIEVENT_WINDOW_BUTTON = 2,   // a window's push button: code = button id, param its value
  UIEVENT_EDIT_ENTER = 3,      // an edit box's Enter: code = box id, text = the line
  UIEVENT_CHAT_RECEIVED = 4,   // the lobby link's chat line
  UIEVENT_CONTROL_BUTTON = 5,  // a control button of the playing screen
  UIEVENT_SCROLL = 6,          // a scroll bar without listener: param = position 1..100
  UIEVENT_SMILEY = 7,          // the smiley selector
};

struct UIEvent {
  UIEvent() = default;
  UIEvent(int32_t nKind, int32_t nCode, int32_t nParam = 0)
      : m_nKind(nKind), m_nCode(nCode), m_nParam(nParam) {}

  int32_t m_nKind = 0;
  int32_t m_nCode = 0;
  std::string m_strText;
  int32_t m_nParam = 0;
};

// First in, first out, without a bound.
class UIEventQueue {
 public:
  void Post(const UIEvent& event) { m_queEvents.push_back(event); }
  // False (the record untouched) when empty.
  bool Pop(UIEvent& event) {
    if (m_queEvents.empty()) return false;
    event = std::move(m_queEvents.front());
    m_queEvents.pop_front();
    return true;
  }
  size_t Size() const { return m_queEvents.size(); }

 private:
  std::deque<UIEvent> m_queEvents;
};

#pragma once

// Every engine service is a process-wide singleton reached through its class's
// `Instance()` accessor, which keeps the object in a function-local static:
//
//   class FrameTimer : public SingletonBase {
//   public:
//     static FrameTimer* Instance() { static FrameTimer s_Instance; return &s_Instance; }
//   private:
//     FrameTimer() = default;
//   };
//
// The language gives exactly the lifecycle the engine relies on: the object is built
// on first use (if its constructor throws, the next call tries again), and the
// statics are destroyed at exit in reverse order of their construction. So the order
// of first use during start-up fixes the order of shutdown. First uses are not
// guarded against a concurrent first use from another thread beyond what the
// language guarantees; all of them happen on the main thread.
class SingletonBase {
 public:
  virtual ~SingletonBase() = default;

 protected:
  SingletonBase() = default;
  SingletonBase(const SingletonBase&) = delete;
  SingletonBase& operator=(const SingletonBase&) = delete;
};

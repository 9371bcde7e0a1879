#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace lumora::engine {

// Reads one video stream with FFmpeg and turns its frames into RGBA. Not thread-safe: one
// thread drives it (the video player's decoding thread).
class VideoDecoder {
 public:
  VideoDecoder() = default;
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens a file path, a file:// URL, an https:// URL (the server's certificate checked
  // against the system's store) or an http:// URL to a loopback host; any other address is
  // refused without connecting. Network reads give up after timeoutSeconds without data, and
  // whenever *abort turns true.
  bool Open(const std::string& url, const std::atomic<bool>* abort, double timeoutSeconds,
            std::string* error);

  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  // The frame count the container states (or its duration times the frame rate); -1 when
  // unknown.
  int64_t frameCount() const { return frameCount_; }

  // Decodes the next frame into rgba (width x height x 4) and its index; false at the end
  // of the stream or on an error.
  bool Next(std::vector<uint8_t>& rgba, int64_t& index);
  // Goes to a frame: the next call to Next gives the first frame at or after it.
  bool Seek(int64_t frame);

  // The sound of a source: its first audio stream decoded whole into 16-bit mono samples at
  // the stream's own rate (at most maxSeconds of it). The source is opened on its own, under
  // the same rules as Open. False with the reason in error when it cannot be read; true with
  // no samples when the source has no sound.
  static bool ReadSound(const std::string& url, const std::atomic<bool>* abort,
                        double timeoutSeconds, double maxSeconds, std::vector<int16_t>& samples,
                        int& rate, std::string* error);

 private:
  bool Receive(std::vector<uint8_t>& rgba, int64_t& index);
  int64_t IndexOf(int64_t pts) const;

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* sws_ = nullptr;
  int stream_ = -1;
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 0;
  int64_t frameCount_ = -1;
  double timeBase_ = 0;
  int64_t startPts_ = 0;
  int64_t skipBelow_ = -1;  // after a seek: frames before this index are dropped
  int64_t lastIndex_ = -1;
  bool draining_ = false;
  bool ended_ = false;
};

}  // namespace lumora::engine

/*
 * Decodes video frames to RGBA, and whole soundtracks to 16-bit mono, through FFmpeg. Both share
 * OpenInput, which settles the allowed protocols before anything connects and hangs an Interrupt
 * on the format context. For pictures, Open must succeed first; Next then feeds packets to the
 * codec until Receive gets a frame out, and IndexOf turns its timestamp into a frame number. Seek
 * moves the reading place and leaves skipBelow_ for Receive. ReadSound works on a context of its
 * own and touches no decoder's state.
 */
#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/net/http_client.h"

namespace lumora::engine {

namespace {

// Hangs on the format context's opaque pointer, through which the read loops move the deadline.
// abort may be null, and then only the deadline counts.
struct Interrupt {
  const std::atomic<bool>* abort;
  std::chrono::steady_clock::time_point deadline;
};

// FFmpeg calls this during blocking I/O, and a nonzero result makes that I/O fail.
int InterruptCallback(void* opaque) {
  auto* i = static_cast<Interrupt*>(opaque);
  if (i->abort && i->abort->load()) return 1;
  return std::chrono::steady_clock::now() > i->deadline ? 1 : 0;
}

std::string AvError(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_strerror(code, buf, sizeof(buf));
  return buf;
}

// The system's store of trusted certificates, where the system keeps it in one file; "" lets
// the TLS library take the system's store itself.
std::string SystemCaFile() {
  for (const char* file : {"/etc/ssl/certs/ca-certificates.crt", "/etc/pki/tls/certs/ca-bundle.crt",
                           "/etc/ssl/cert.pem"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

// The protocols an address may open, or "" (with the reason) when it may not be opened: a
// local file; https with the server's certificate and name checked; plain http only to a
// loopback host, as the HTTP client allows, and then without redirects.
std::string Protocols(const std::string& url, std::string* why) {
  // A scheme as FFmpeg reads one: letters, digits, "+", "-" or "." up to a ":".
  const std::size_t colon = url.find(':');
  // A single letter before the colon is taken for a drive, so C:/a.mp4 is a file. The colon is
  // outside the character set too, so the search gets that far only when everything before it
  // fits: in dir/a:b.mp4 it stops at the slash, index 3, before the colon at 5, and the whole is a
  // path.
  const bool hasScheme =
      colon != std::string::npos && colon > 1 &&
      url.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") >=
          colon;
  std::string scheme = hasScheme ? url.substr(0, colon) : "file";
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "file") return "file";
  if (scheme != "http" && scheme != "https") {
    *why = "only files, https and loopback http are opened";
    return {};
  }
  if (!HttpClient::IsAllowedUrl(url, why)) return {};
  return scheme == "https" ? "https,tls,tcp" : "http,tcp";
}

// Opens a source for reading under the rules of Protocols, with the interrupt callback that
// gives up on abort or after the deadline; *format is left null on failure.
bool OpenInput(const std::string& url, const std::atomic<bool>* abort, double timeoutSeconds,
               AVFormatContext** format, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::string why;
  const std::string protocols = Protocols(url, &why);
  if (protocols.empty()) return fail("refused: " + why);
  *format = avformat_alloc_context();
  if (!*format) return fail("out of memory");
  // On the heap because FFmpeg keeps the bare pointer for as long as the context lives; CloseInput
  // deletes it. The deadline set here also covers the reading of stream info.
  auto* interrupt = new Interrupt{
      abort, std::chrono::steady_clock::now() +
                 std::chrono::milliseconds(static_cast<int64_t>(timeoutSeconds * 1000))};
  (*format)->interrupt_callback.callback = &InterruptCallback;
  (*format)->interrupt_callback.opaque = interrupt;
  AVDictionary* options = nullptr;
  // Only the address's own protocols, for it and whatever it leads to: a file cannot reach
  // the network, and an https address (or its redirects) cannot fall back to plain http.
  av_dict_set(&options, "protocol_whitelist", protocols.c_str(), 0);
  if (protocols == "http,tcp") av_dict_set(&options, "max_redirects", "0", 0);
  av_dict_set(&options, "tls_verify", "1", 0);
  if (const std::string ca = SystemCaFile(); !ca.empty())
    av_dict_set(&options, "ca_file", ca.c_str(), 0);
  // FFmpeg takes this in microseconds: 15 s becomes 15000000.
  av_dict_set(&options, "rw_timeout",
              std::to_string(static_cast<int64_t>(timeoutSeconds * 1e6)).c_str(), 0);
  const int rc = avformat_open_input(format, url.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (rc < 0) {
    delete interrupt;  // the format context is freed by a failed open
    *format = nullptr;
    return fail("cannot open video: " + AvError(rc));
  }
  return true;
}

// The Interrupt is fetched before the close, which frees the context holding the pointer, and
// deleted after it, since closing may still run the callback. A null context is left alone.
void CloseInput(AVFormatContext** format) {
  if (!*format) return;
  auto* interrupt = static_cast<Interrupt*>((*format)->interrupt_callback.opaque);
  avformat_close_input(format);
  delete interrupt;
}

}  // namespace

// Frees whatever Open got as far as allocating, which is why Open can return early without
// cleaning up.
VideoDecoder::~VideoDecoder() {
  if (sws_) sws_freeContext(sws_);
  if (frame_) av_frame_free(&frame_);
  if (packet_) av_packet_free(&packet_);
  if (codec_) avcodec_free_context(&codec_);
  CloseInput(&format_);
}

bool VideoDecoder::Open(const std::string& url, const std::atomic<bool>* abort,
                        double timeoutSeconds, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!OpenInput(url, abort, timeoutSeconds, &format_, error)) return false;
  int rc = 0;
  if ((rc = avformat_find_stream_info(format_, nullptr)) < 0)
    return fail("no stream info: " + AvError(rc));
  // From here on the deadline only guards each later read (refreshed in Next).
  const AVCodec* decoder = nullptr;
  stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream_ < 0 || !decoder) return fail("no video stream");
  AVStream* st = format_->streams[stream_];
  codec_ = avcodec_alloc_context3(decoder);
  if (!codec_) return fail("out of memory");
  avcodec_parameters_to_context(codec_, st->codecpar);
  codec_->thread_count = 2;
  if ((rc = avcodec_open2(codec_, decoder, nullptr)) < 0)
    return fail("cannot decode: " + AvError(rc));
  width_ = codec_->width;
  height_ = codec_->height;
  // The bound keeps one RGBA frame to at most 4096 x 4096 x 4 = 67108864 bytes.
  if (width_ <= 0 || height_ <= 0 || width_ > 4096 || height_ > 4096) return fail("bad video size");
  AVRational fr = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
  // The fallback keeps the rate above zero, since Seek divides by it.
  frameRate_ = fr.num > 0 && fr.den > 0 ? av_q2d(fr) : 25.0;
  timeBase_ = av_q2d(st->time_base);
  startPts_ = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
  // The container's own count comes first, then the stream's duration, then the whole file's. A
  // duration of 900000 ticks of 1/90000 s is 10 s, which at 30 frames a second gives 300 frames.
  if (st->nb_frames > 0) {
    frameCount_ = st->nb_frames;
  } else if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
    frameCount_ = std::llround(static_cast<double>(st->duration) * timeBase_ * frameRate_);
  } else if (format_->duration > 0) {
    frameCount_ = std::llround(static_cast<double>(format_->duration) / AV_TIME_BASE * frameRate_);
  }
  frame_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  if (!frame_ || !packet_) return fail("out of memory");
  sws_ = sws_getContext(width_, height_, codec_->pix_fmt, width_, height_, AV_PIX_FMT_RGBA,
                        SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!sws_) return fail("cannot convert the video's pixels");
  return true;
}

// Timestamps count from the stream's start: 135000 ticks past it, at 1/90000 s and 30 frames a
// second, is frame 45. Rounding absorbs time bases that cannot hold a frame's exact time. A frame
// without a timestamp is taken to follow the last one.
int64_t VideoDecoder::IndexOf(int64_t pts) const {
  if (pts == AV_NOPTS_VALUE) return lastIndex_ + 1;
  return std::llround(static_cast<double>(pts - startPts_) * timeBase_ * frameRate_);
}

// False covers a codec that wants more packets, one that is drained and one that failed; Next
// reads on or ends according to draining_.
bool VideoDecoder::Receive(std::vector<uint8_t>& rgba, int64_t& index) {
  while (true) {
    const int rc = avcodec_receive_frame(codec_, frame_);
    if (rc != 0) return false;
    const int64_t i = IndexOf(frame_->best_effort_timestamp);
    // After a seek to frame 45 that landed on frame 30, frames 30 to 44 are decoded but dropped
    // here, without the cost of conversion.
    if (i < skipBelow_) {
      av_frame_unref(frame_);
      continue;
    }
    skipBelow_ = -1;
    lastIndex_ = i;
    index = i;
    rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int stride[4] = {width_ * 4, 0, 0, 0};
    sws_scale(sws_, frame_->data, frame_->linesize, 0, height_, dst, stride);
    av_frame_unref(frame_);
    return true;
  }
}

// Asks the codec for a frame before reading, because one packet can yield several frames and some
// packets yield none.
bool VideoDecoder::Next(std::vector<uint8_t>& rgba, int64_t& index) {
  if (!codec_ || ended_) return false;
  auto* interrupt = static_cast<Interrupt*>(format_->interrupt_callback.opaque);
  while (true) {
    if (Receive(rgba, index)) return true;
    if (draining_) {
      ended_ = true;
      return false;
    }
    // Each read gets a fresh 15 s, so a long video is not cut off by the deadline set at opening.
    interrupt->deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    const int rc = av_read_frame(format_, packet_);
    if (rc < 0) {
      avcodec_send_packet(codec_, nullptr);  // flush the frames still inside the decoder
      draining_ = true;
      continue;
    }
    if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
}

bool VideoDecoder::Seek(int64_t frame) {
  if (!codec_) return false;
  if (frame < 0) frame = 0;
  // The inverse of IndexOf: frame 45 at 30 frames a second is 1.5 s, or 135000 ticks of 1/90000 s,
  // added to the stream's start.
  const int64_t ts = startPts_ + std::llround(static_cast<double>(frame) / frameRate_ / timeBase_);
  // Decoding has to begin at a key frame, so the jump goes to one at or before the target. When it
  // fails, the codec and the flags keep their state.
  if (av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Clears out frames of the old place and also lets a drained codec take packets again.
  avcodec_flush_buffers(codec_);
  skipBelow_ = frame;
  // If the first frame after the jump has no timestamp, IndexOf gives it the target's own number,
  // which passes skipBelow_.
  lastIndex_ = frame - 1;
  draining_ = false;
  ended_ = false;
  return true;
}

bool VideoDecoder::ReadSound(const std::string& url, const std::atomic<bool>* abort,
                             double timeoutSeconds, double maxSeconds,
                             std::vector<int16_t>& samples, int& rate, std::string* error) {
  samples.clear();
  rate = 0;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwrContext* swr = nullptr;
  // The way out once the input is open: it frees what exists so far and writes the reason only on
  // failure.
  auto done = [&](bool ok, const std::string& why = {}) {
    if (!ok && error) *error = why;
    if (swr) swr_free(&swr);
    if (frame) av_frame_free(&frame);
    if (packet) av_packet_free(&packet);
    if (codec) avcodec_free_context(&codec);
    CloseInput(&format);
    return ok;
  };
  if (!OpenInput(url, abort, timeoutSeconds, &format, error)) return false;
  int rc = avformat_find_stream_info(format, nullptr);
  if (rc < 0) return done(false, "no stream info: " + AvError(rc));
  const AVCodec* decoder = nullptr;
  const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
  if (stream < 0 || !decoder) return done(true);  // a silent video
  codec = avcodec_alloc_context3(decoder);
  if (!codec) return done(false, "out of memory");
  avcodec_parameters_to_context(codec, format->streams[stream]->codecpar);
  if ((rc = avcodec_open2(codec, decoder, nullptr)) < 0)
    return done(false, "cannot decode the sound: " + AvError(rc));
  rate = codec->sample_rate;
  if (rate <= 0 || rate > 192000) return done(false, "bad sound rate");
  AVChannelLayout mono;
  av_channel_layout_default(&mono, 1);
  // Input and output rates are equal, so this mixes the channels down to one and changes the
  // sample format without resampling.
  rc = swr_alloc_set_opts2(&swr, &mono, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout,
                           codec->sample_fmt, rate, 0, nullptr);
  if (rc < 0 || swr_init(swr) < 0) return done(false, "cannot convert the sound");
  frame = av_frame_alloc();
  packet = av_packet_alloc();
  if (!frame || !packet) return done(false, "out of memory");
  const std::size_t limit = static_cast<std::size_t>(maxSeconds * rate);
  auto* interrupt = static_cast<Interrupt*>(format->interrupt_callback.opaque);
  auto drain = [&]() {
    while (avcodec_receive_frame(codec, frame) == 0) {
      // An upper bound: the vector is grown by it, then cut back to what was written. With room
      // for 1100 and 1024 written, it ends 1024 longer; a negative result counts as zero.
      const int room = swr_get_out_samples(swr, frame->nb_samples);
      if (room > 0) {
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(room));
        auto* out = reinterpret_cast<uint8_t*>(samples.data() + at);
        const int got = swr_convert(swr, &out, room, const_cast<const uint8_t**>(frame->data),
                                    frame->nb_samples);
        samples.resize(at + static_cast<std::size_t>(std::max(got, 0)));
      }
      av_frame_unref(frame);
    }
  };
  while (samples.size() < limit) {
    interrupt->deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    if (av_read_frame(format, packet) < 0) {
      // A null packet makes the codec hand out the frames it still holds.
      avcodec_send_packet(codec, nullptr);
      drain();
      break;
    }
    if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
    av_packet_unref(packet);
    drain();
    // Checked here as well as in the callback, so a source whose reads do not block also stops
    // soon.
    if (abort && abort->load()) return done(false, "stopped");
  }
  // The last packet can carry the total past the limit, which is 13230000 samples for 300 s at
  // 44100 Hz.
  if (samples.size() > limit) samples.resize(limit);
  return done(true);
}

}  // namespace lumora::engine

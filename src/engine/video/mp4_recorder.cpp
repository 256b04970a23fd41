/*
 * Turns pictures with timestamps into a constant-rate video by holding one converted picture and
 * encoding it again for each frame it covers. Open prepares muxer, encoder and file; Commit first
 * encodes the held picture up to the new time, then replaces it; Finish encodes the last one and
 * closes the file. Failures go through Fail, which drops the codec state, so later calls to Commit
 * or Finish repeat the stored error until Open succeeds.
 */
#include "engine/video/mp4_recorder.hpp"

#include "engine/video/ffmpeg_library.hpp"

#include <cmath>
#include <utility>

namespace sprigel::engine {

struct Mp4Recorder::Codec {
  explicit Codec(const FfmpegLibrary& library) : f(&library) {}
  const FfmpegLibrary* f;
  AVFormatContext* format = nullptr;
  AVCodecContext* encoder = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  bool headerWritten = false;
  bool fileOpen = false;

  // Open can fail half way, so any of these pointers may still be null; the FFmpeg free calls used
  // here accept that. The stream has no call of its own because it belongs to `format`, and the
  // file is closed first because its handle lives in `format` too.
  ~Codec() {
    f->sws_freeContext(scaler);
    f->av_packet_free(&packet);
    f->av_frame_free(&frame);
    f->avcodec_free_context(&encoder);
    if (format != nullptr) {
      if (fileOpen) f->avio_closep(&format->pb);
      f->avformat_free_context(format);
    }
  }
};

namespace {
std::string AvError(const FfmpegLibrary* f, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  f->av_strerror(code, text, sizeof(text));
  return text;
}
}  // namespace

Mp4Recorder::Mp4Recorder(Mp4RecorderSettings settings, FrameListener onFrame)
    : settings_(settings), onFrame_(std::move(onFrame)) {}

// Defined here, where Codec is complete, as unique_ptr needs to delete it.
Mp4Recorder::~Mp4Recorder() = default;

// Destroys the codec, which also closes the file, so a caller holding a reference into it must
// return at once.
bool Mp4Recorder::Fail(std::string message) {
  error_ = std::move(message);
  codec_.reset();
  return false;
}

bool Mp4Recorder::Open(const std::filesystem::path& path) {
  std::string missing;
  const FfmpegLibrary* f = FfmpegLibrary::Get(&missing);
  if (f == nullptr) return Fail("no video encoder: " + missing);
  // The encoder's own chatter stays out of the game's log.
  f->av_log_set_level(AV_LOG_ERROR);
  codec_ = std::make_unique<Codec>(*f);
  Codec& c = *codec_;
  const std::string file = path.string();
  if (f->avformat_alloc_output_context2(&c.format, nullptr, "mp4", file.c_str()) < 0 || c.format == nullptr)
    return Fail("no MP4 muxer");
  const AVCodec* h264 = f->avcodec_find_encoder_by_name("libx264");
  if (h264 == nullptr) return Fail("no H.264 encoder");
  c.stream = f->avformat_new_stream(c.format, nullptr);
  c.encoder = f->avcodec_alloc_context3(h264);
  c.frame = f->av_frame_alloc();
  c.packet = f->av_packet_alloc();
  if (c.stream == nullptr || c.encoder == nullptr || c.frame == nullptr || c.packet == nullptr)
    return Fail("out of memory");

  AVCodecContext& e = *c.encoder;
  e.width = settings_.width;
  e.height = settings_.height;
  e.pix_fmt = AV_PIX_FMT_YUV420P;
  e.time_base = AVRational{1, settings_.framesPerSecond};
  e.framerate = AVRational{settings_.framesPerSecond, 1};
  e.bit_rate = settings_.bitRate;
  e.gop_size = settings_.keyFrameInterval;
  e.keyint_min = settings_.keyFrameInterval;
  e.thread_count = settings_.threads;
  // Key frames only at the interval, never at a change of picture.
  f->av_opt_set_int(&e, "sc_threshold", 0, AV_OPT_SEARCH_CHILDREN);
  f->av_opt_set(e.priv_data, "preset", "veryfast", 0);
  f->av_opt_set(e.priv_data, "forced-idr", "1", 0);
  f->av_opt_set(e.priv_data, "x264-params", "scenecut=0", 0);
  // Must be set before the encoder opens, since it decides whether the codec's parameter sets go
  // into its extradata.
  if ((c.format->oformat->flags & AVFMT_GLOBALHEADER) != 0) e.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  int rc = f->avcodec_open2(&e, h264, nullptr);
  if (rc < 0) return Fail("encoder: " + AvError(f, rc));
  // Copied only after avcodec_open2, which fills in the extradata the muxer needs.
  rc = f->avcodec_parameters_from_context(c.stream->codecpar, &e);
  if (rc < 0) return Fail("stream: " + AvError(f, rc));
  // Only a wish: avformat_write_header may pick another time base, which is why Send rescales.
  c.stream->time_base = e.time_base;
  c.stream->avg_frame_rate = e.framerate;
  c.stream->r_frame_rate = e.framerate;

  c.frame->format = e.pix_fmt;
  c.frame->width = e.width;
  c.frame->height = e.height;
  // Allocates from the format and size set just above, so those come first.
  rc = f->av_frame_get_buffer(c.frame, 0);
  if (rc < 0) return Fail("frame: " + AvError(f, rc));

  rc = f->avio_open(&c.format->pb, file.c_str(), AVIO_FLAG_WRITE);
  if (rc < 0) return Fail("open " + file + ": " + AvError(f, rc));
  c.fileOpen = true;
  rc = f->avformat_write_header(c.format, nullptr);
  if (rc < 0) return Fail("header: " + AvError(f, rc));
  c.headerWritten = true;
  nextPts_ = 0;
  heldPts_ = -1;
  framesWritten_ = 0;
  error_.clear();
  return true;
}

bool Mp4Recorder::Convert(const Image& picture) {
  Codec& c = *codec_;
  const FfmpegLibrary* f = c.f;
  if (picture.empty()) return Fail("empty picture");
  // The encoder may still refer to this buffer from an earlier send; a shared one is copied first,
  // so queued frames keep their picture.
  const int rc = f->av_frame_make_writable(c.frame);
  if (rc < 0) return Fail("frame: " + AvError(f, rc));
  // Premultiplied 0xAARRGGBB words are B, G, R, A bytes in memory.
  c.scaler =
      f->sws_getCachedContext(c.scaler, picture.width(), picture.height(), AV_PIX_FMT_BGRA, settings_.width,
                              settings_.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
  if (c.scaler == nullptr) return Fail("no scaler");
  const auto* source = reinterpret_cast<const std::uint8_t*>(picture.pixels());
  const std::uint8_t* planes[1] = {source};
  const int strides[1] = {picture.stride()};
  f->sws_scale(c.scaler, planes, strides, 0, picture.height(), c.frame->data, c.frame->linesize);
  return true;
}

// One frame in may give no packet or several, so all that are ready are taken each time. A null
// frame starts the draining, after which no more frames are accepted.
bool Mp4Recorder::Send(bool flush) {
  Codec& c = *codec_;
  const FfmpegLibrary* f = c.f;
  int rc = f->avcodec_send_frame(c.encoder, flush ? nullptr : c.frame);
  if (rc < 0) return Fail("encode: " + AvError(f, rc));
  while ((rc = f->avcodec_receive_packet(c.encoder, c.packet)) >= 0) {
    // From frames to stream ticks: at 60 fps, frame 120 becomes 30720 if the stream counts in
    // 1/15360 s.
    f->av_packet_rescale_ts(c.packet, c.encoder->time_base, c.stream->time_base);
    c.packet->stream_index = c.stream->index;
    rc = f->av_interleaved_write_frame(c.format, c.packet);
    if (rc < 0) return Fail("write: " + AvError(f, rc));
  }
  // EAGAIN means the encoder wants more input and EOF that it is drained; both end the loop
  // normally.
  if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) return Fail("encode: " + AvError(f, rc));
  return true;
}

bool Mp4Recorder::EncodeUntil(std::int64_t untilPts) {
  for (; nextPts_ < untilPts; ++nextPts_) {
    codec_->frame->pts = nextPts_;
    // With an interval of 120, frames 0, 120, 240 are forced to be key frames; the others are left
    // to the encoder.
    codec_->frame->pict_type =
        nextPts_ % settings_.keyFrameInterval == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (!Send(false)) return false;
    ++framesWritten_;
    if (onFrame_ && !onFrame_(framesWritten_)) return Fail("stopped");
  }
  return true;
}

bool Mp4Recorder::Commit(const Image& picture, std::int64_t timeNs) {
  if (codec_ == nullptr) return Fail(error_.empty() ? "not open" : error_);
  // Rounds to the nearest frame: at 60 fps, 25,000,000 ns is 1.5 frames and becomes 2. Each time
  // is rounded on its own, so errors do not add up.
  const auto pts =
      static_cast<std::int64_t>(std::llround(static_cast<double>(timeNs) * settings_.framesPerSecond / 1e9));
  // The first picture sets the starting frame; nothing is encoded for the time before it.
  if (heldPts_ < 0) {
    nextPts_ = pts;
  } else if (pts < heldPts_) {
    return Fail("a picture's time went back");
  } else if (!EncodeUntil(pts)) {
    return false;
  }
  // Must follow EncodeUntil, as it overwrites the held picture. For commits at frames 0, 90 and
  // 90, the first covers 0 to 89, the second is overwritten unencoded and the third starts at 90.
  if (!Convert(picture)) return false;
  heldPts_ = pts;
  return true;
}

bool Mp4Recorder::Finish() {
  if (codec_ == nullptr) return Fail(error_.empty() ? "not open" : error_);
  // Commit leaves nextPts_ at heldPts_, so this encodes exactly one frame.
  if (heldPts_ >= 0 && !EncodeUntil(heldPts_ + 1)) return false;
  // The drained packets have to reach the muxer before the trailer ends the file.
  if (!Send(true)) return false;
  const FfmpegLibrary* f = codec_->f;
  const int rc = f->av_write_trailer(codec_->format);
  if (rc < 0) return Fail("trailer: " + AvError(f, rc));
  codec_.reset();
  return true;
}

}  // namespace sprigel::engine

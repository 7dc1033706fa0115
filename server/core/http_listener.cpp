/*
 * Serves HTTP on loopback with one thread that accepts and one for each connection. The
 * constructor binds the port, and Start registers the routes and then launches the acceptor, which
 * puts each socket into a Connection. That thread loops in Serve, where a request passes through
 * Simplify, ToMessage, the handler and Send. The handler is therefore called from several threads
 * at once.
 */
#include "server/core/http_listener.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <list>
#include <stdexcept>
#include <thread>

namespace server {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
constexpr std::size_t MAX_PATH_BYTES = 512;
constexpr int BAD_REQUEST = 400;
constexpr int PAYLOAD_TOO_LARGE = 413;

Message ToMessage(const httplib::Request& request, const std::string& body) {
  Message message;
  message.method = request.method;
  message.path = request.path.substr(request.path.starts_with('/') ? 1 : 0);
  for (const auto& [name, value] : request.headers) {
    // A header that comes twice keeps its first value, as emplace leaves an existing entry alone.
    message.headers.emplace(QByteArray::fromStdString(name).toLower().toStdString(), value);
  }
  // The query goes in first and the later insert keeps the first value of a name, so with "a=1" in
  // the query and "a=2" in the form, the handler sees 1.
  httplib::Params fields = request.params;
  httplib::detail::parse_query_text(body, fields);
  message.fields.insert(fields.begin(), fields.end());
  return message;
}

void Send(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  if (!reply.cut_off) return response.set_content(reply.body, reply.content_type);
  // The announced length is never reached: a body of 10 bytes is announced as 21, written once,
  // and then false stops the library. The extra 1 keeps this true for an empty body. The body is
  // copied because the reply is gone by the time the library calls the provider.
  response.set_content_provider(reply.body.size() * 2 + 1, reply.content_type,
                                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size());
                                  return false;
                                });
}

void Simplify(httplib::Request& request) {
  request.headers.erase("Accept-Encoding");  // On loopback, compressing only costs time.
  // Without ranges the library sends the whole body even if the client asked for a part.
  request.ranges.clear();
  if (request.path.size() > MAX_PATH_BYTES) request.path = "/";  // The library's matcher recurses on each byte.
}

}  // namespace

// The library parses and writes HTTP, but the connections are ours: its own loop has a fixed number of workers, and
// stops only when every idle connection has timed out.
class HttpListener::Server : private httplib::Server {
 public:
  explicit Server(int wanted_port) {
    set_tcp_nodelay(true);
    set_payload_max_length(MAX_BODY_BYTES);
    set_keep_alive_max_count(INT32_MAX);
    // The library's default would share a port that is in use.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // A wanted port that cannot be bound falls through to any free one, so callers have to ask
    // Port() for the real number.
    port_ = wanted_port > 0 && bind_to_port(LOOPBACK, wanted_port) ? wanted_port : bind_to_any_port(LOOPBACK);
    if (port_ < 0) throw std::runtime_error("The local server found no free port.");
    ::listen(svr_sock_, SOMAXCONN);  // The library's backlog of 5 would stall a burst of connections for a second.
  }

  ~Server() override {
    // The flag comes first, so that the acceptor, woken by the shutdown, sees it and leaves its
    // loop. Only after the join may this thread touch the list. The listening socket is closed
    // last, or its number could be reused while accept4 still runs on it.
    stopping_ = true;
    shutdown(svr_sock_, SHUT_RDWR);
    if (acceptor_.joinable()) acceptor_.join();
    connections_.clear();
    close(svr_sock_);
  }

  int Port() const { return port_; }

  void Start(const std::function<Reply(const Message&)>& handler) {
    // Reading the body here lifts the library's limit of 8 KB on forms, which a bingo log exceeds.
    const auto with_body = [handler](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
      std::string body;
      const auto append = [&](const char* data, std::size_t size) {
        // Returning false ends the reading, which also bounds a chunked body that announces no
        // length.
        return body.append(data, size).size() <= MAX_BODY_BYTES;
      };
      const bool has_body = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
      if (request.is_multipart_form_data() || (has_body && !read(append))) {
        // A 413 that the library has set is kept; other failures, and multipart forms, become 400.
        if (response.status != PAYLOAD_TOO_LARGE) response.status = BAD_REQUEST;
        return;
      }
      Send(handler(ToMessage(request, body)), response);
    };
    Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
      Send(handler(ToMessage(request, {})), response);
    });
    Post(".*", with_body);
    Put(".*", with_body);
    // Started last, because the connection threads read the routes without a lock.
    acceptor_ = std::thread([this] { AcceptConnections(); });
  }

 private:
  struct Connection {
    Connection(Server& server, socket_t accepted)
        : socket(accepted), thread([this, &server] {
            server.Serve(socket);
            ended = true;
          }) {}

    ~Connection() {
      // The shutdown wakes a thread that waits in poll, so the join waits only for a request in
      // progress. Closing after the join keeps the descriptor's number from being reused under the
      // running thread.
      shutdown(socket, SHUT_RDWR);
      thread.join();
      close(socket);
    }

    const socket_t socket;
    std::atomic<bool> ended = false;
    // Declared last, because members are initialised in this order and the thread uses the other
    // two as soon as it starts.
    std::thread thread;
  };

  void AcceptConnections() {
    while (!stopping_) {
      const socket_t socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
      // Ended connections are dropped whenever accept4 returns, so the last ones keep their
      // descriptors until another client comes or the server stops.
      connections_.remove_if([](const Connection& connection) { return connection.ended.load(); });
      if (socket != INVALID_SOCKET) {
        connections_.emplace_back(*this, socket);
      } else if (!stopping_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // Out of descriptors, most likely.
      }
    }
  }

  void Serve(socket_t socket) {
    bool open = true;
    const auto answer_one = [&](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, false, closed, Simplify) && !closed;
    };
    while (open) {
      // Waits without a limit, so an idle connection stays open; the library's timeouts count only
      // once there is something to read.
      pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
      if (poll(&readable, 1, -1) < 0 && errno == EINTR) continue;
      open = httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0, answer_one);
    }
    // Tells the client now that the connection is over, since the descriptor itself is closed only
    // when the Connection is destroyed.
    shutdown(socket, SHUT_RDWR);
  }

  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread acceptor_;
  std::list<Connection> connections_;  // The acceptor's alone while it runs.
};

HttpListener::HttpListener(int wanted_port) : server_(std::make_unique<Server>(wanted_port)) {}
HttpListener::~HttpListener() = default;
int HttpListener::Port() const { return server_->Port(); }
void HttpListener::Start(std::function<Reply(const Message&)> handler) { server_->Start(handler); }

}  // namespace server

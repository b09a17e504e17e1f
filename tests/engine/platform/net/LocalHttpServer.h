/*
 * Plays back prepared answers over a loopback socket. Serve runs on one thread and accepts
 * connections; for each it starts a worker that runs Handle, which reads the request head, counts
 * the path, copies the matching Answer and writes it out through Send. The test's thread and the
 * workers share the route and request tables under mutex_. The accept loop and the waits for gates
 * and delays all watch stop_, so the destructor can join every thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.0 server on 127.0.0.1 for download tests: the test gives each path a
// canned answer, starts the server on a free port and stops it (joining its threads) when it
// goes out of scope. Each connection is answered on a thread of its own; answers can be
// delayed or held back until released.
namespace testnet {

struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::string location;    // for redirects
    bool sendLength = true;  // false: no Content-Length, the body ends with the close
    int delayMs = 0;         // wait before answering
    std::shared_ptr<std::atomic<bool>> gate;  // when set: answer once it turns true

    static Answer Ok(std::string body, std::string type = "application/octet-stream") {
        Answer a;
        a.body = std::move(body);
        a.contentType = std::move(type);
        return a;
    }
    static Answer Status(int status, std::string body = "") {
        Answer a;
        a.status = status;
        a.body = std::move(body);
        return a;
    }
    // The address may be relative, as in Redirect("/icon.png"): it goes into the Location header
    // unchanged, and resolving it is left to the client.
    static Answer Redirect(std::string to) {
        Answer a = Status(302);
        a.location = std::move(to);
        return a;
    }
    // The chained setters are callable on temporaries only, so Answer::Ok(png).After(3000) moves
    // the body along the chain instead of copying it. Each returns by value, so no reference to a
    // dead temporary is left behind.
    Answer WithoutLength() && {
        sendLength = false;
        return std::move(*this);
    }
    Answer After(int ms) && {
        delayMs = ms;
        return std::move(*this);
    }
    Answer HeldBy(std::shared_ptr<std::atomic<bool>> g) && {
        gate = std::move(g);
        return std::move(*this);
    }
};

class LocalHttpServer {
public:
    // The thread starts last: by then the socket is listening and port_ is set, so Url gives an
    // address that can be connected to as soon as the constructor returns.
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so test runs side by side do not collide;
        // getsockname below reads back which one it chose.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: once the accepting thread is joined, workers_ can no longer grow, so it
    // can be walked without a lock. Workers still waiting on a gate or a delay see stop_ and
    // finish.
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        for (std::thread& worker : workers_) {
            worker.join();
        }
        ::close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // May be called while the server runs. A second call for the same path replaces its answer for
    // later requests; one already being answered keeps its own copy.
    void Route(const std::string& path, Answer answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(answer);
    }
    // The path must bring its leading slash, as it follows the port directly.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Counts requests for paths without a route too, and counts them before any gate or delay, so
    // a request that is still held back is already included.
    int Requests(const std::string& path) const {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = requests_.find(path);
        return it == requests_.end() ? 0 : it->second;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms limit brings the loop back to stop_ regularly; a plain blocking accept
            // would keep the destructor waiting for one more client.
            if (::poll(&p, 1, 20) <= 0) {
                continue;
            }
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            // The connection is captured by value because the loop's variable is gone by the time
            // the worker runs. Closing here covers each way out of Handle, and for an answer
            // without a length the close is what marks the end of the body.
            workers_.emplace_back([this, connection] {
                Handle(connection);
                ::close(connection);
            });
        }
    }

    void Handle(int connection) {
        std::string request;
        char buffer[2048];
        // Searches everything received so far, so an end of head split between two reads is still
        // found. The size cap ends the loop for a client that never sends a blank line.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd p{connection, POLLIN, 0};
            // A client silent for a second is dropped without an answer, and its request is not
            // counted.
            if (::poll(&p, 1, 1000) <= 0) {
                return;
            }
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) {
                return;
            }
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // The path lies between the first two spaces: in "GET /icon.png HTTP/1.0" start is 4 and
        // the next space is at 13, which gives the 9 characters of "/icon.png".
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Answer answer;
        {
            // The answer is copied so that the lock is released before the wait and the sending; a
            // held answer would otherwise block Route, Requests and the other workers. The copy
            // shares the gate, so it still sees the test open it.
            std::lock_guard<std::mutex> lock(mutex_);
            ++requests_[path];
            auto it = routes_.find(path);
            if (it == routes_.end()) {
                answer.status = 404;
                answer.body = "not found";
            } else {
                answer = it->second;
            }
        }
        const auto begin = std::chrono::steady_clock::now();
        // Gate and delay run side by side: with a 100 ms delay and a gate opened after 300 ms, the
        // answer leaves after about 300 ms. Stopping the server cuts both short, and the answer is
        // then sent at once.
        while (!stop_ && ((answer.gate && !answer.gate->load()) ||
                          std::chrono::steady_clock::now() - begin <
                              std::chrono::milliseconds(answer.delayMs))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::string head = "HTTP/1.0 " + std::to_string(answer.status) + " X\r\n" +
                           "Content-Type: " + answer.contentType + "\r\n";
        if (!answer.location.empty()) {
            head += "Location: " + answer.location + "\r\n";
        }
        if (answer.sendLength) {
            head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        Send(connection, head);
        Send(connection, answer.body);
    }

    // send may take only part of the data, so the loop goes on from what was accepted.
    // MSG_NOSIGNAL turns a connection closed by the client into an error result instead of a
    // signal that would end the test process.
    static void Send(int connection, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            const ssize_t n =
                ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return;  // the client gave up (a size limit, a timeout)
            }
            sent += static_cast<std::size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> workers_;  // touched by the accepting thread only
    mutable std::mutex mutex_;
    std::map<std::string, Answer> routes_;
    std::map<std::string, int> requests_;
};

}  // namespace testnet

// The game's page in headless Chromium, served from a loopback static server, with the test hook open.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import {chromium} from 'playwright-core';

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
               '.png': 'image/png', '.jpg': 'image/jpeg', '.mp3': 'audio/mpeg', '.mp4': 'video/mp4',
               '.webm': 'video/webm', '.csv': 'text/csv', '.zip': 'application/zip', '.ttf': 'font/ttf',
               '.otf': 'font/otf'};

/// A plain static server of a folder on 127.0.0.1, as any web host is: no special headers. It answers only files
/// inside the folder. With `videoHints`, a folder, it is the game's static server too: the game's configuration names
/// this server as its static base, whose video hints are the files of that folder.
export function serveFolder(folder, {port = 0, videoHints} = {}) {
    const root = fs.realpathSync(folder);
    const hints = videoHints && fs.realpathSync(videoHints);
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        if (hints && name === '/app/factoriesConfig.json') {
            const origin = `http://127.0.0.1:${server.address().port}`;
            const config = fs.readFileSync(path.join(root, name), 'utf8')
                               .replace(/("String\$engineStaticBaseURL":\s*\{"value":\s*)"[^"]*"/, `$1"${origin}"`);
            response.writeHead(200, {'Content-Type': types['.json']}).end(config);
            return;
        }
        const [base, inside] = hints && name.startsWith('/static/videoHints/')
                                   ? [hints, name.slice('/static/videoHints/'.length)]
                                   : [root, name.endsWith('/') ? name + 'index.html' : name];
        let file = path.join(base, inside);
        try {
            file = fs.realpathSync(file);
        } catch {
            file = null;
        }
        if (!file || !(file === base || file.startsWith(base + path.sep)) || !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        const body = fs.readFileSync(file);
        response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                                 'Content-Length': body.length});
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    return new Promise((ready) => server.listen(port, '127.0.0.1', () => ready(server)));
}

export function chromiumPath() {
    return process.env.CHROMIUM ?? '/usr/bin/chromium';
}

/// Chromium's own software rasteriser for WebGL, as on a machine without a graphics card.
export const browserArguments = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                                 '--autoplay-policy=no-user-gesture-required', '--no-sandbox'];

// Counts the canvas's draw calls, so that a still screen can be seen to draw nothing, and the animation frames that run,
// so that its frames can be seen to stop.
export const countDrawing = () => {
    window.larkmontDrawCalls = 0;
    window.larkmontFrames = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
        ++window.larkmontFrames;
        callback(time);
    });
    for (const name of ['drawArrays', 'drawElements']) {
        const original = WebGLRenderingContext.prototype[name];
        WebGLRenderingContext.prototype[name] = function (...args) {
            ++window.larkmontDrawCalls;
            return original.apply(this, args);
        };
    }
};

export async function launchBrowser() {
    return chromium.launch({executablePath: chromiumPath(), headless: true, args: browserArguments});
}

/// Opens the page with the hook; a profile folder keeps the page's storage across runs of the browser.
export async function openGame(options) {
    const browser = await launchBrowser();
    const context = await browser.newContext({
        viewport: {width: options.width, height: options.height},
        deviceScaleFactor: options.ratio,
        hasTouch: options.touch,
        isMobile: options.touch,
    });
    const game = new Game(browser, context, options);
    await game.open();
    return game;
}

export class Game {
    constructor(browser, context, options) {
        this.browser = browser;
        this.context = context;
        this.options = options;
        this.ratio = options.ratio;
        this.touch = options.touch;
        this.failures = [];
        this.log = [];
    }

    address() {
        const url = new URL(this.options.url);
        url.searchParams.set('test', '1');
        if (this.options.lang)
            url.searchParams.set('lang', this.options.lang);
        for (const [key, value] of new URLSearchParams(this.options.query))
            url.searchParams.set(key, value);
        return url.toString();
    }

    async open() {
        this.page = await this.context.newPage();
        await this.page.addInitScript(countDrawing);
        this.page.on('pageerror', (error) => this.failures.push(`The page failed: ${error.message}`));
        this.page.on('console', (message) => {
            const text = message.text();
            this.log.push(text);
            if (process.env.LARKMONT_VERBOSE)
                console.log(`page: ${text}`);
            if (text.includes('Uncaught error') || text.startsWith('Larkmont cannot start'))
                this.failures.push(text);
        });
        this.cdp = await this.context.newCDPSession(this.page);
        await this.page.goto(this.address());
        await this.awaitHook();
    }

    async awaitHook() {
        await this.page.waitForFunction(() => window.larkmontTest || document.getElementById('failure'), null,
                                        {timeout: 60000, polling: 50});
        const failure = await this.page.evaluate(() => document.getElementById('failure')?.textContent);
        if (failure)
            throw new Error(failure);
    }

    async ask(kind, text = '') {
        const answer = await this.page.evaluate(([kind, text]) => window.larkmontTest[kind](text), [kind, text]);
        if (answer && answer.error)
            throw new Error(answer.error);
        return answer;
    }

    throwIfFailed() {
        if (this.failures.length)
            throw new Error(this.failures.splice(0).join('\n'));
    }

    /// The page's memory in bytes: the game's heap, which only grows, and the script's heap. Textures are the
    /// rasteriser's, in the browser's own process.
    async memory() {
        await this.cdp.send('Performance.enable');
        const {metrics} = await this.cdp.send('Performance.getMetrics');
        const script = metrics.find((metric) => metric.name === 'JSHeapUsedSize')?.value ?? 0;
        const {heapBytes} = await this.ask('state');
        return {heap: heapBytes, script, total: heapBytes + script};
    }

    async framesDrawn(seconds) {
        return (await this.stillness(seconds)).drawCalls;
    }

    /// The draw calls made and the animation frames run over so many seconds.
    async stillness(seconds) {
        const count = () => this.page.evaluate(() => ({drawCalls: window.larkmontDrawCalls,
                                                       frames: window.larkmontFrames}));
        const before = await count();
        await this.page.waitForTimeout(seconds * 1000);
        const after = await count();
        return {drawCalls: after.drawCalls - before.drawCalls, frames: after.frames - before.frames};
    }

    /// Whether the page shows a video, and whether one is playing: the browser's own elements, which decode the films.
    async videos() {
        return this.page.evaluate(() => {
            const videos = [...(window.Module?.larkmontVideos?.values() ?? [])].map((entry) => entry.video);
            return {open: videos.length,
                    playing: videos.some((video) => video.currentTime > 0 && !video.paused && !video.ended)};
        });
    }

    async shot(file) {
        const target = path.resolve(this.options.out, file);
        fs.mkdirSync(path.dirname(target), {recursive: true});
        await this.page.screenshot({path: target});
    }

    /// As a player who reloads the page: what the game stored must bring it back.
    async reload() {
        await this.page.reload();
        await this.awaitHook();
    }

    async setOffline(offline) {
        await this.context.setOffline(offline);
    }

    async close() {
        await this.browser.close();
    }
}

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
/// inside the folder.
export function serveFolder(folder, port = 0) {
    const root = fs.realpathSync(folder);
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        let file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
        try {
            file = fs.realpathSync(file);
        } catch {
            file = null;
        }
        if (!file || !(file === root || file.startsWith(root + path.sep)) || !fs.statSync(file).isFile()) {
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

// Counts the canvas's draw calls, so that a still screen can be seen to draw nothing.
export const countDrawing = () => {
    window.larkmontDrawCalls = 0;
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
        const before = await this.page.evaluate(() => window.larkmontDrawCalls);
        await this.page.waitForTimeout(seconds * 1000);
        return (await this.page.evaluate(() => window.larkmontDrawCalls)) - before;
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

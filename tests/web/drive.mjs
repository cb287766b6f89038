// Plays a play script against the game in a page of headless Chromium, with the browser's own mouse or touch input.
//
//   node tests/web/drive.mjs [--url URL] [--window 1280x720] [--ratio 1] [--touch] [--lang ru] [--out DIR] SCRIPT...
//
// The lines are the desktop driver's (docs/driver.md) that a player's hands and eyes make, with points in window
// pixels; the page answers where things are through the hook that it opens for tests. A line the browser cannot play
// fails by name. Lines of the browser's own: `reload`, `offline`, `online`, `expect quiet SECONDS` (nothing is drawn
// for that long, and frames run only a few times a second), `expect memory below MB`, `touch randomly SECONDS`, `wait for video` (one plays in the page),
// `expect no video` (the page holds none), `wait for log TEXT` (a line of the page's log has it), `wait for state NAME`
// (the game's state, or the level's, is that).
import fs from 'node:fs';
import path from 'node:path';
import {openGame} from './page.mjs';

const patienceSeconds = 30;
const tapFrames = 3;
const dragMoves = 12;
const frameMs = 1000 / 60;
/// The page keeps to the real clock, and a software rasteriser's frame may lag behind the script's waits: what a
/// script expects to see may take this long to come.
const graceSeconds = 2;
/// A still screen's frames: the loop rests a fifth of a second at most, to follow the sounds.
const stillFrameRate = 6;

const keys = {escape: 'Escape', enter: 'Enter', backspace: 'Backspace', delete: 'Delete', left: 'ArrowLeft',
              right: 'ArrowRight', home: 'Home', end: 'End'};

export class ScriptError extends Error {}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/// The hands: a mouse, or one finger through the DevTools protocol's touch events, which make no mouse events.
class Hands {
    constructor(game) {
        this.game = game;
        this.at = {x: 0, y: 0};
    }

    // Window pixels to the page's.
    css(point) {
        return {x: point.x / this.game.ratio, y: point.y / this.game.ratio};
    }

    async touch(type, point) {
        const {x, y} = this.css(point);
        await this.game.cdp.send('Input.dispatchTouchEvent',
                                 {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
    }

    async press(point) {
        this.at = point;
        if (this.game.touch)
            await this.touch('touchStart', point);
        else {
            const {x, y} = this.css(point);
            await this.game.page.mouse.move(x, y);
            await this.game.page.mouse.down();
        }
        await sleep(frameMs);
    }

    async moveTo(point) {
        this.at = point;
        if (this.game.touch)
            await this.touch('touchMove', point);
        else {
            const {x, y} = this.css(point);
            await this.game.page.mouse.move(x, y);
        }
        await sleep(frameMs);
    }

    async release() {
        if (this.game.touch)
            await this.touch('touchEnd', this.at);
        else
            await this.game.page.mouse.up();
        await sleep(frameMs);
    }

    async tap(point) {
        await this.press(point);
        await sleep(tapFrames * frameMs);
        await this.release();
    }

    async drag(from, to) {
        await this.press(from);
        for (let move = 1; move <= dragMoves; ++move)
            await this.moveTo({x: from.x + (to.x - from.x) * move / dragMoves,
                               y: from.y + (to.y - from.y) * move / dragMoves});
        await this.release();
    }
}

export class Script {
    constructor(game) {
        this.game = game;
        this.hands = new Hands(game);
    }

    ask(kind, text) {
        return this.game.ask(kind, text);
    }

    async pointOf(kind, name) {
        const point = await this.ask(kind, name);
        if (!point)
            throw new ScriptError(`No touch can reach the ${kind} ${name}`);
        return point;
    }

    async seesText(part) {
        const texts = await this.ask('texts');
        return texts.some((text) => text.replaceAll('\n', ' ').includes(part));
    }

    async waitUntil(condition, seconds = patienceSeconds) {
        const end = Date.now() + seconds * 1000;
        for (;;) {
            if (await condition())
                return true;
            if (Date.now() >= end)
                return false;
            await sleep(50);
        }
    }

    async awaitState(name) {
        let state;
        const reached = await this.waitUntil(async () => (state = await this.ask('state')).state === name);
        if (!reached)
            throw new ScriptError(`The game did not reach the state ${name}`);
        await sleep(2 * state.transition * 1000 + 4 * frameMs);
    }

    async expectHeard(name, expected) {
        if (expected)
            await this.waitUntil(async () => (await this.ask('sounds')).includes(name), graceSeconds);
        const sounds = await this.ask('sounds');
        if (sounds.includes(name) !== expected)
            throw new ScriptError(`The audible sounds are: ${sounds.join(' | ')}`);
    }

    /// A still screen draws nothing, and its frames stop: the loop wakes only to follow the sounds.
    async expectQuiet(seconds) {
        const {drawCalls, frames} = await this.game.stillness(seconds);
        if (drawCalls > 0)
            throw new ScriptError(`${drawCalls} draw calls were made on a still screen`);
        if (frames > seconds * stillFrameRate)
            throw new ScriptError(`${frames} frames ran in ${seconds} s on a still screen`);
    }

    /// A script's points are for the window that it names, which shows the whole of the designed 16:9 screen; on
    /// another window they land where the stage shows the same spot.
    scriptPoint(point) {
        if (!this.stage)
            return point;
        const [width] = this.game.options.pointsFor;
        const units = 1920 / width;
        return {x: this.stage.x + point.x * units * this.stage.scale, y: this.stage.y + point.y * units * this.stage.scale};
    }

    /// Taps and strokes anywhere in the level but on the pause and hint buttons, for so many seconds. A touch that
    /// leads out of the level is answered by going back into it.
    async touchRandomly(seconds) {
        const {width, height} = await this.ask('state');
        const random = (limit) => Math.random() * limit;
        const spared = (point) => point.x < width * 0.25 && point.y < height * 0.18;
        const end = Date.now() + seconds * 1000;
        while (Date.now() < end) {
            const state = await this.ask('state');
            if (state.state !== 'GAME') {
                await this.game.page.keyboard.press('Escape');
                await sleep(500);
                continue;
            }
            const from = {x: random(width), y: random(height)};
            if (spared(from))
                continue;
            if (Math.random() < 0.8)
                await this.hands.tap(from);
            else
                await this.hands.drag(from, {x: random(width), y: random(height)});
            await sleep(random(300));
        }
    }

    lines() {
        const number = (word) => Number.parseFloat(word);
        const point = (words, at) => this.scriptPoint({x: number(words[at]), y: number(words[at + 1])});
        return [
            ['wait for text', async (text) => {
                if (!await this.waitUntil(() => this.seesText(text)))
                    throw new ScriptError(`No visible text contains '${text}'`);
            }],
            ['wait for layer', async (name) => {
                await this.waitUntil(async () => await this.ask('layer', name) !== null);
                await this.pointOf('layer', name);
            }],
            ['wait for item', async (id) => {
                await this.waitUntil(async () => await this.ask('item', id) !== null);
                await this.pointOf('item', id);
            }],
            ['wait for video', async () => {
                if (!await this.waitUntil(async () => (await this.game.videos()).playing))
                    throw new ScriptError('No video plays in the page');
            }],
            ['wait for log', async (text) => {
                if (!await this.waitUntil(async () => this.game.log.some((line) => line.includes(text))))
                    throw new ScriptError(`The page's log has no line with '${text}'`);
            }],
            ['wait for state', async (name) => {
                const now = async () => {
                    const {state, level} = await this.ask('state');
                    return [state, level].includes(name);
                };
                if (!await this.waitUntil(now))
                    throw new ScriptError(`The game did not reach the state ${name}`);
            }],
            ['expect no video', async () => {
                const {open} = await this.game.videos();
                if (open)
                    throw new ScriptError(`The page still holds ${open} videos`);
            }],
            ['wait lobby', () => this.awaitState('LOBBY')],
            ['start', async (level) => {
                await this.awaitState('LOBBY');
                await this.ask('run', `level_selected_change id:${level}`);
                await this.ask('run', 'level_start');
                await this.awaitState('GAME');
            }],
            ['do', (line) => this.ask('run', line)],
            ['touch randomly', (text) => this.touchRandomly(this.game.options.randomSeconds || number(text))],
            ['wait level', () => this.awaitState('GAME')],
            ['wait', (text) => sleep(number(text) * 1000)],
            ['tap layer', async (name) => this.hands.tap(await this.pointOf('layer', name))],
            ['tap item', async (id) => this.hands.tap(await this.pointOf('item', id))],
            ['tap inventory', async (id) => this.hands.tap(await this.pointOf('inventory', id))],
            ['tap', (text, words) => this.hands.tap(point(words, 0))],
            ['drag inventory', async (text, words) => {
                // Straight out of the column first, which a slanting start would scroll.
                const cell = await this.pointOf('inventory', words[0]);
                const target = await this.pointOf('item', words[1]);
                await this.hands.press(cell);
                await this.hands.moveTo({x: cell.x / 2, y: cell.y});
                await this.hands.moveTo(target);
                await this.hands.release();
            }],
            ['roll wheel', async (text, words) => {
                // As the desktop's lock lines: a stroke of 75 stage units a step, up for a positive count.
                const from = await this.pointOf('layer', words[0]);
                const {stage} = await this.ask('state');
                const steps = Number.parseInt(words[1], 10);
                const pixels = 75 * stage.scale * (steps > 0 ? -1 : 1);
                for (let step = 0; step < Math.abs(steps); ++step)
                    await this.hands.drag(from, {x: from.x, y: from.y + pixels});
            }],
            ['drag', (text, words) => this.hands.drag(point(words, 0), point(words, 2))],
            ['press', (text, words) => this.hands.press(point(words, 0))],
            ['move', (text, words) => this.hands.moveTo(point(words, 0))],
            ['release', () => this.hands.release()],
            ['key', async (name) => {
                if (!keys[name])
                    throw new ScriptError(`No key is called ${name}`);
                await this.game.page.keyboard.press(keys[name]);
                await sleep(frameMs);
            }],
            ['type', (text) => this.game.page.keyboard.type(text)],
            ['expect no text', async (text) => {
                if (await this.seesText(text))
                    throw new ScriptError(`A visible text contains '${text}'`);
            }],
            ['expect text', async (text) => {
                if (!await this.waitUntil(() => this.seesText(text), graceSeconds))
                    throw new ScriptError(`The visible texts are: ${(await this.ask('texts')).join(' | ')}`);
            }],
            ['expect no item', async (id) => {
                if (await this.ask('item', id))
                    throw new ScriptError('A touch can reach the item');
            }],
            ['expect item', async (id) => {
                await this.waitUntil(async () => await this.ask('item', id) !== null, graceSeconds);
                await this.pointOf('item', id);
            }],
            ['expect no inventory', async (id) => {
                if (await this.ask('inventory', id))
                    throw new ScriptError('The inventory shows it');
            }],
            ['expect inventory', async (id) => {
                await this.waitUntil(async () => await this.ask('inventory', id) !== null, graceSeconds);
                await this.pointOf('inventory', id);
            }],
            ['expect no sound', (id) => this.expectHeard(id, false)],
            ['expect sound', (id) => this.expectHeard(id, true)],
            ['expect memory below', async (text) => {
                const {total} = await this.game.memory();
                console.log(`    the page holds ${(total / 2 ** 20).toFixed(0)} MB`);
                if (total > number(text) * 2 ** 20)
                    throw new ScriptError(`The page holds ${(total / 2 ** 20).toFixed(0)} MB`);
            }],
            ['expect quiet', (text) => this.expectQuiet(number(text))],
            ['shot', (file) => this.game.shot(file)],
            ['reload', () => this.game.reload()],
            ['offline', () => this.game.setOffline(true)],
            ['online', () => this.game.setOffline(false)],
        ];
    }

    async runLine(line) {
        this.stage = this.game.options.pointsFor ? (await this.ask('state')).stage : null;
        for (const [name, action] of this.lines()) {
            if (line === name || line.startsWith(name + ' ')) {
                const text = line.slice(name.length).trim();
                return action(text, text.split(/\s+/));
            }
        }
        throw new ScriptError('The browser does not play this line');
    }

    async runFile(file) {
        const source = fs.readFileSync(file, 'utf8').split('\n');
        for (const [index, raw] of source.entries()) {
            const line = raw.replace(/(^|\s)#.*$/, '').trim();
            if (!line)
                continue;
            const where = `${path.relative(process.cwd(), file)}:${index + 1}: ${line}`;
            if (line.startsWith('include ')) {
                await this.runFile(path.join(path.dirname(file), line.slice('include '.length).trim()));
                continue;
            }
            try {
                await this.runLine(line);
                this.game.throwIfFailed();
            } catch (error) {
                if (error.where)
                    throw error;
                error.where = where;
                await this.game.shot('failure.png').catch(() => {});
                error.message = `${where}\n    ${error.message}`;
                throw error;
            }
        }
    }
}

function parseArguments(words) {
    const options = {url: 'http://127.0.0.1:8080/', width: 1280, height: 720, ratio: 1, touch: false, lang: '',
                     out: '.', query: '', pointsFor: null, scripts: []};
    for (let at = 0; at < words.length; ++at) {
        const word = words[at];
        const next = () => words[++at];
        if (word === '--url')
            options.url = next();
        else if (word === '--window')
            [options.width, options.height] = next().split('x').map(Number);
        else if (word === '--ratio')
            options.ratio = Number(next());
        else if (word === '--touch')
            options.touch = true;
        else if (word === '--lang')
            options.lang = next();
        else if (word === '--points-for')
            options.pointsFor = next().split('x').map(Number);
        else if (word === '--query')
            options.query = next();
        else if (word === '--out')
            options.out = next();
        else
            options.scripts.push(word);
    }
    return options;
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const game = await openGame(options);
    try {
        const script = new Script(game);
        for (const file of options.scripts)
            await script.runFile(file);
        game.throwIfFailed();
    } finally {
        await game.close();
    }
}

if (import.meta.url === `file://${process.argv[1]}`) {
    main().catch((error) => {
        console.error(error.message);
        process.exit(1);
    });
}

// Serves a folder on 127.0.0.1 as a plain static web host does: node tests/web/serve.mjs FOLDER [PORT]
import {serveFolder} from './page.mjs';

const server = await serveFolder(process.argv[2] ?? 'build/web', {port: Number(process.argv[3] ?? 8080)});
console.log(`http://127.0.0.1:${server.address().port}/`);
